/*
 * Turns tokens into texts through a lookup in `Globals::LocData`, then swaps markers for values
 * that the `Placeholder` constructors have already written as text.
 */
#include "Localize.h"

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <fmt/format.h>

namespace runevale {

Placeholder::Placeholder(std::string_view marker, std::string_view text) : Marker(marker), Text(text) {}

Placeholder::Placeholder(std::string_view marker, double number) : Marker(marker), Text(numberToText(number)) {}

Placeholder::Placeholder(std::string_view marker, int number) : Marker(marker), Text(std::to_string(number)) {}

std::string fillPlaceholders(std::string text, std::initializer_list<Placeholder> placeholders) {
    // Each pass searches the result of the one before, so the order counts: with "[a]" giving
    // "[b]" and then "[b]" giving "x", the text "[a] [b]" becomes "x [b]".
    for (const Placeholder& placeholder : placeholders)
        text = replaceFirst(text, placeholder.Marker, placeholder.Text);
    return text;
}

std::string Localize(std::string_view token) {
    const auto found = Globals::LocData.find(token);
    return found != Globals::LocData.end() ? found->second : fmt::format("<{}>", token);
}

std::string Localize(std::string_view token, std::initializer_list<Placeholder> placeholders) {
    return fillPlaceholders(Localize(token), placeholders);
}

} // namespace runevale
