#pragma once

#include <set>
#include <string>
#include <string_view>

namespace runevale {

class WordList;

/// Writes out the definition of one word. A meaning may refer to another word as "{word=type}", shown with that word's
/// meaning in brackets, or as "<word=type>", shown as that meaning alone.
class WordDefinitionLookup {
public:
    /// How many referenced words one definition may draw on, however its references nest.
    static constexpr int MAX_WORD_SUBSTITUTIONS = 2;

    static std::string define(const WordList& words, std::string_view word);

private:
    WordDefinitionLookup(const WordList& words, std::string_view word);

    std::string describeMeanings(std::string_view entry);
    std::string describeMeaning(std::string_view meaning);
    std::string expandText(std::string_view text);
    std::string substituteWordReferences(std::string_view definition);
    std::string getWordDefinitionSingle(const std::string& word, int refWordType);

    const WordList& mWords;
    std::set<std::string> mWordsLookedUp;
    int mNumSubstitutions = 0;
};

} // namespace runevale
