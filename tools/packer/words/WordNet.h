#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace packer {

/// The values are the codes of the "word_type_" texts.
enum class WordType : int {
    NOUN = 1,
    VERB,
    ADJECTIVE,
    ADVERB,
    PRONOUN,
    PREPOSITION,
    CONJUNCTION,
    INTERJECTION,
    DETERMINER
};

/// The part of the WordNet database that a family game can show: no names, examples or offensive senses.
struct WordNet {
    struct Sense {
        WordType type;
        std::string text;
        /// How often the sense was met in WordNet's tagged texts.
        int uses = 0;
    };

    struct Base {
        WordType type;
        std::string word;
    };

    explicit WordNet(const std::filesystem::path& folder);

    /// By lower-case word. Within a type, the commonest sense comes first.
    std::unordered_map<std::string, std::vector<Sense>> senses;
    /// What each irregular form is a form of.
    std::unordered_map<std::string, std::vector<Base>> irregulars;
};

} // namespace packer
