/*
 * Reads source text and reports faults in it by file and line. Lines found by readSourceLines
 * carry their Place along, and later parsing fails through that Place, so every such error has the
 * same form. Splitting into words and parsing numbers are shared with the command line and the
 * pack's listings.
 */
#include "tools/packer/core/Place.h"

#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace packer {

std::string Place::text() const {
    return fmt::format("{}:{}", file, line);
}

void Place::fail(std::string_view reason) const {
    throw engine::Error(fmt::format("{}: {}", text(), reason));
}

std::vector<SourceLine> readSourceLines(const std::filesystem::path& file) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& line : engine::split(engine::readTextFile(file), "\n")) {
        // Counted before anything is skipped, so the numbers match the file as an editor shows it.
        ++number;
        std::string text = engine::trim(line);
        if (!text.empty() && text.front() != '#')
            lines.push_back({std::move(text), {file.string(), number}});
    }
    return lines;
}

std::vector<std::filesystem::path> findSources(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The extension is compared with its leading dot, as in ".anim".
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // At the end of the text `end` is npos, the search from there finds nothing, and the loop
        // stops. Runs of separators yield no empty words: "a,,b" split at "," gives "a" and "b".
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

double parseNumber(std::string_view text, const Place& place) {
    const double value = engine::textToNumber(text);
    // Infinity and NaN are refused along with text that is empty.
    if (text.empty() || !std::isfinite(value))
        place.fail(fmt::format("'{}' is not a number", text));
    return value;
}

} // namespace packer
