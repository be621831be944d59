#pragma once

#include "Common.h"

#include <string>

namespace runevale {

/// One entry of a slot's lists of longest and best words.
struct DataWord {
    std::string Word;
    int NumLetters = 0;
    int Damage = 0;

    void init(const std::string& word, int length, int damage);
};

} // namespace runevale
