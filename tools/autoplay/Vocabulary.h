#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runevale {

/// The words that a player knows, in capitals.
class Vocabulary {
public:
    /// Reads SCOWL's lists up to that size.
    explicit Vocabulary(int scowlSize);

    /// The words that can be made of `letters` and that the running battle accepts.
    std::vector<std::string_view> wordsFrom(std::string_view letters, std::size_t maxLength) const;
    /// The untried letter that most words have which fit `pattern`, where a blank stands for an untried letter.
    char likeliestLetter(std::string_view pattern, std::string_view tried) const;

private:
    struct Entry {
        /// A bit for each letter, which rules out nearly every word without counting.
        std::uint32_t letterSet;
        std::string word;
    };

    std::vector<Entry> mEntries;
};

} // namespace runevale
