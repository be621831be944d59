/*
 * Holds settings in memory and mirrors them in a text file of `key=value` lines. The constructor
 * reads the file once, the getter and setter touch only the map, and a change reaches the file
 * only through `flush`.
 */
#include "engine/runtime/KeyValueStore.h"

#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "engine/runtime/Storage.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace engine {
namespace {

/// None where the text is anything but a whole number as `flush` writes it.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first odd character, so "12x" fails the end check; an empty or too
    // large number fails the first.
    return problem == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

KeyValueStore::KeyValueStore(Storage& storage, std::string name) : mStorage(storage), mName(std::move(name)) {
    std::vector<std::string> lines;
    try {
        lines = split(asText(mStorage.read(mName)), "\n");
    } catch (const Error&) {
        return;
    }
    // What follows the last line's end: nothing, or a line whose number may have been cut short.
    lines.pop_back();
    for (const std::string& line : lines) {
        // A key must hold neither "=" nor a line break: "a=1=2" has three parts and is skipped.
        const std::vector<std::string> pair = split(line, "=");
        if (const std::optional<int> value = pair.size() == 2 ? wholeNumber(pair[1]) : std::nullopt)
            mValues[pair[0]] = *value;
    }
}

std::optional<int> KeyValueStore::getInt(const std::string& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::setInt(const std::string& key, int value) {
    // An existing value survives `try_emplace`, so the exchange can compare it; setting the same
    // number again marks no change.
    const auto [place, added] = mValues.try_emplace(key, value);
    mChanged |= added || std::exchange(place->second, value) != value;
}

bool KeyValueStore::flush() {
    if (!mChanged)
        return true;
    std::string text;
    for (const auto& [key, value] : mValues) {
        text += fmt::format("{}={}\n", key, value);
    }
    try {
        mStorage.replace(mName, asBytes(text));
        // Reached only when the write has not thrown, so the next `flush` retries a failed one.
        mChanged = false;
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace engine
