#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// A line of a source file, kept with whatever was read from it so that a fault found later can name it.
struct Place {
    std::string file;
    int line = 1;

    std::string text() const;

    /// Throws an Error of the form "file:line: reason".
    [[noreturn]] void fail(std::string_view reason) const;
};

struct SourceLine {
    std::string text;
    Place place;
};

/// The trimmed lines of a file, without the blank ones and those that start with '#'.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& file);

/// The files with that extension anywhere below `folder`, sorted; none if the folder does not exist.
std::vector<std::filesystem::path> findSources(const std::filesystem::path& folder, std::string_view extension);

/// The runs of characters between any of the separators.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// Fails at `place` unless the whole text is a finite number.
double parseNumber(std::string_view text, const Place& place);

} // namespace packer
