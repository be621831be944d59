#include "engine/runtime/KeyValueStore.h"

#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/runtime/Storage.h"

#include <fmt/format.h>

namespace engine {

KeyValueStore::KeyValueStore(Storage& storage, std::string name) : mStorage(storage), mName(std::move(name)) {
    try {
        for (const std::string& line : split(asText(mStorage.read(mName)), "\n")) {
            if (const std::vector<std::string> pair = split(line, "="); pair.size() == 2) {
                mValues[pair[0]] = textToInt(pair[1]);
            }
        }
    } catch (const Error&) {
        mValues.clear();
    }
}

std::optional<int> KeyValueStore::getInt(const std::string& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::nullopt : std::optional(found->second);
}

bool KeyValueStore::flush() {
    std::string text;
    for (const auto& [key, value] : mValues) {
        text += fmt::format("{}={}\n", key, value);
    }
    try {
        mStorage.write(mName, asBytes(text));
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace engine
