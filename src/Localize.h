#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace runevale {

/// A marker in a text, such as "[value]", and what takes its place. A number is written in its shortest form.
struct Placeholder {
    Placeholder(std::string_view marker, std::string_view text);
    Placeholder(std::string_view marker, double number);
    Placeholder(std::string_view marker, int number);

    std::string_view Marker;
    std::string Text;
};

/// Replaces the first occurrence of each marker, in the order given.
std::string fillPlaceholders(std::string text, std::initializer_list<Placeholder> placeholders);

/// The text of a token, or the token in angle brackets when it has none.
std::string Localize(std::string_view token);

/// The text of a token with its markers filled: `Localize("stats_longest_word", {{"[letters]", 7}})`.
std::string Localize(std::string_view token, std::initializer_list<Placeholder> placeholders);

} // namespace runevale
