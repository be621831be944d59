#pragma once

#include "Common.h"
#include "game/data/DataWord.h"

#include <vector>

namespace runevale {

/// The longest words of a slot, longest first and alphabetical among equals.
struct DataLongestWord {
    static constexpr std::size_t MAX_NUM_WORDS = 10;

    std::vector<DataWord> Words;

    static const FieldTable<DataLongestWord>& fields();

    void addWord(const std::string& word, int numLetters);
};

} // namespace runevale
