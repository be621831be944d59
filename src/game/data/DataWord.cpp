/*
 * Fills word entries and ranks lists of them by the field the caller picks.
 */
#include "game/data/DataWord.h"

#include <algorithm>

namespace runevale {

void DataWord::init(const std::string& word, int length, int damage) {
    *this = {.Word = word, .NumLetters = length, .Damage = damage};
}

void rankWords(std::vector<DataWord>& words, int DataWord::*rank, std::size_t maxWords) {
    std::ranges::sort(words, [rank](const DataWord& a, const DataWord& b) {
        // With two places, OWL 9, CAT 7 and ANT 7 become OWL, ANT; CAT loses the tie and is cut.
        return a.*rank != b.*rank ? a.*rank > b.*rank : a.Word < b.Word;
    });
    if (words.size() > maxWords)
        words.resize(maxWords);
}

} // namespace runevale
