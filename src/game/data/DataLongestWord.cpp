/*
 * Keeps the ranking of the longest words, each listed once; a word already present is left as it
 * is.
 */
#include "game/data/DataLongestWord.h"

#include "Utils.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

void DataLongestWord::addWord(const std::string& word, int numLetters) {
    // With a full list ending in a 7-letter word, one of 6 letters stops here, while another of 7
    // goes on, as ties are ranked alphabetically.
    if (Words.size() >= MAX_NUM_WORDS && numLetters < Words.back().NumLetters)
        return;

    if (const auto known = std::ranges::find(Words, word, &DataWord::Word); known != Words.end()) {
        Utils::logInfo(fmt::format("DataLongestWord.addWord for [{}] but that word is already found at index {}", word,
                                   known - Words.begin()));
        return;
    }
    Utils::logInfo(fmt::format("DataLongestWord.addWord adding word {} that is {} letters long", word, numLetters));
    Words.emplace_back().init(word, numLetters, 0);
    rankWords(Words, &DataWord::NumLetters, MAX_NUM_WORDS);
}

} // namespace runevale
