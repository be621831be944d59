/*
 * Looks a word up in the list and turns its raw entry into text for display. An entry holds
 * meanings parted by "|", each a type code and a text parted by "@". Each text may pull in another
 * word's meaning, which is expanded the same way, so the methods recurse. One lookup object serves
 * a single `define` call, because its set of seen words and its count of substitutions span all
 * meanings.
 */
#include "WordDefinitionLookup.h"

#include "Localize.h"
#include "WordList.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <fmt/format.h>

namespace runevale {
namespace {

/// Stands for a type or a text that is not known.
constexpr std::string_view UNKNOWN = "_";
constexpr int ANY_WORD_TYPE = 0;

/// What stands before the separator, and what follows it; the second is empty when there is no separator.
std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == text.npos)
        return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

std::string notFoundText() {
    return Localize("word_def_not_found");
}

} // namespace

std::string WordDefinitionLookup::define(const WordList& words, std::string_view word) {
    const std::optional<std::string_view> entry = words.definitions(word);
    if (!entry)
        return notFoundText();
    const std::string meanings = WordDefinitionLookup(words, word).describeMeanings(*entry);
    return Localize("word_details", {{"[word]", word}, {"[defs]", meanings}});
}

WordDefinitionLookup::WordDefinitionLookup(const WordList& words, std::string_view word)
    : mWords(words), mWordsLookedUp{std::string(word)} {}

std::string WordDefinitionLookup::describeMeanings(std::string_view entry) {
    std::vector<std::string> meanings = split(entry, "|");
    // A lone meaning gets no number; several become "1. ...", "2. ..." on lines of their own.
    if (meanings.size() == 1)
        return describeMeaning(entry);
    int number = 0;
    for (std::string& meaning : meanings)
        meaning = fmt::format("{}. {}", ++number, describeMeaning(meaning));
    return join(meanings, "\n");
}

std::string WordDefinitionLookup::describeMeaning(std::string_view meaning) {
    const auto [code, text] = cutAt(meaning, '@');
    const std::string definition = expandText(text);
    if (code.empty() || code == UNKNOWN)
        return definition;
    return Localize("word_def", {{"[type]", Localize(fmt::format("word_type_{}", code))}, {"[def]", definition}});
}

std::string WordDefinitionLookup::expandText(std::string_view text) {
    return text.empty() || text == UNKNOWN ? notFoundText() : substituteWordReferences(text);
}

std::string WordDefinitionLookup::substituteWordReferences(std::string_view definition) {
    // Braces take precedence: if the text has one anywhere, angle brackets are not looked at. One
    // reference is replaced per text.
    const bool showsWord = contains(definition, "{");
    const std::size_t open = definition.find(showsWord ? '{' : '<');
    const std::size_t close = definition.find(showsWord ? '}' : '>', open);
    // Also covers a text without any reference, since a search starting from `npos` finds nothing.
    if (close == definition.npos)
        return std::string(definition);

    // "{CAT=1}" is cut into the word "CAT" and the type "1".
    const auto [word, code] = cutAt(definition.substr(open + 1, close - open - 1), '=');
    const std::string upperWord = toUpper(word);
    std::string replacement(word);
    // A word already seen, or one beyond the limit, stays as the bare word. If A refers to B, B to
    // C and C to D, the result nests as "B (C (D))".
    if (mNumSubstitutions < MAX_WORD_SUBSTITUTIONS && !mWordsLookedUp.contains(upperWord)) {
        const std::string meaning = getWordDefinitionSingle(upperWord, textToInt(code));
        replacement = showsWord ? fmt::format("{} ({})", word, meaning) : meaning;
    }
    return std::string(definition).replace(open, close + 1 - open, replacement);
}

std::string WordDefinitionLookup::getWordDefinitionSingle(const std::string& word, int refWordType) {
    // Recorded before the text is expanded, so that words referring to each other cannot recurse
    // without end.
    mWordsLookedUp.insert(word);
    ++mNumSubstitutions;

    const std::vector<std::string> meanings = split(mWords.definitions(word).value_or(""), "|");
    for (const std::string& meaning : meanings) {
        const auto [code, text] = cutAt(meaning, '@');
        // A sole meaning is taken whatever type was asked for; type 0 takes the first one.
        if (meanings.size() == 1 || refWordType == ANY_WORD_TYPE || textToNumber(code) == refWordType)
            return expandText(text);
    }
    return notFoundText();
}

} // namespace runevale
