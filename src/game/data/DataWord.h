#pragma once

#include "Common.h"

#include <string>
#include <vector>

namespace runevale {

/// One entry of a slot's lists of longest and best words.
struct DataWord {
    std::string Word;
    int NumLetters = 0;
    int Damage = 0;

    static const FieldTable<DataWord>& fields();

    void init(const std::string& word, int length, int damage);
};

/// Puts the highest `rank` first, equals in alphabetical order, and keeps the first `maxWords`.
void rankWords(std::vector<DataWord>& words, int DataWord::*rank, std::size_t maxWords);

} // namespace runevale
