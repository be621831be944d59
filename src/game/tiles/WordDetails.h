#pragma once

#include "Common.h"
#include "game/tiles/TileType.h"

#include <array>

namespace runevale {

/// What the word being spelled is made of, and what it is worth.
class WordDetails {
public:
    int NumLetters = 0;
    int NumCrystals = 0;
    int NumVowels = 0;
    bool StartsWithVowel = false;
    TileType LastLetter = TileType::NONE;
    bool HasDoubleLetters = false;
    int NumTopRowLetters = 0;
    int NumBottomRowLetters = 0;
    int NumCornerLetters = 0;

    int getLetterCount(TileType letter) const { return mLetterCounts.at(static_cast<std::size_t>(letter)); }

private:
    std::array<int, NUM_TILE_TYPES + 1> mLetterCounts{};
};

} // namespace runevale
