#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// All texts are UTF-8.

std::string replaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
bool contains(std::string_view text, std::string_view part);

/// Keeps empty pieces, so an empty text gives one empty piece. An empty separator splits into characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the white space at both ends.
std::string trim(std::string_view text);

/// These two change the letters of ASCII and Latin-1, whatever the locale.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The character at byte `position`, which moves past it. A malformed byte gives U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& position);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The number of characters, not of bytes.
int utf8Length(std::string_view text);

} // namespace engine
