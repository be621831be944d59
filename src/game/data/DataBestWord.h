#pragma once

#include "Common.h"
#include "game/data/DataWord.h"

#include <vector>

namespace runevale {

/// The words of a slot that did the most damage, best first and alphabetical among equals.
struct DataBestWord {
    static constexpr std::size_t MAX_NUM_WORDS = 10;

    std::vector<DataWord> Words;

    static const FieldTable<DataBestWord>& fields();

    void addWord(const std::string& word, int numLetters, int damage);
};

} // namespace runevale
