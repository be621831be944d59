#pragma once

#include "tools/packer/words/WordNet.h"

#include <set>

namespace packer {

/// Works out what the valid words mean: from their own senses, as inflections of another word, or failing both by
/// how they are built from one. Words are in lower case.
class Dictionary {
public:
    Dictionary(const WordNet& wordNet, const std::set<std::string>& words) : mWordNet(wordNet), mWords(words) {}

    /// Gives a word a meaning by hand, in place of all that would be worked out for it.
    void define(const std::string& word, WordType type, const std::string& text);

    /// The word's meanings in the form of the word-list file; empty when none is known.
    std::string entry(const std::string& word);

private:
    struct Meaning {
        WordType type;
        /// Followed by the base word, if there is one.
        std::string text;
        double weight = 0;
        std::string base;
        WordType baseType = WordType::NOUN;
        bool isInflection = false;
    };
    using Meanings = std::vector<Meaning>;
    struct Affix;

    const Meanings& meaningsOf(const std::string& word);
    Meanings ownMeanings(const std::string& word) const;
    void addIrregularForms(const std::string& word, Meanings& meanings);
    void addRegularForms(const std::string& word, Meanings& meanings);
    void addDerivation(const std::string& word, Meanings& meanings);
    void addBuiltForm(const std::string& word, const Affix& affix, Meanings& meanings);
    std::vector<std::string> stemsOf(const std::string& word, const Affix& affix) const;
    const Meaning* firstMeaning(const std::string& word, WordType type);
    std::string textOf(const Meaning& meaning);

    const WordNet& mWordNet;
    const std::set<std::string>& mWords;
    std::unordered_map<std::string, Meanings> mKnown;
    /// The chosen meanings of a word may leave out the type that one of its inflections needs.
    std::unordered_map<std::string, Meanings> mLeftOut;
};

} // namespace packer
