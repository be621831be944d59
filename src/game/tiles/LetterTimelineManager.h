#pragma once

#include "game/tiles/TileType.h"

#include <vector>

namespace runevale {

/// The letter bag of one battle: deals each letter its fixed number of times, then reshuffles.
class LetterTimelineManager {
public:
    /// Leaves out the letters that the stage bans, when its challenge is being played.
    LetterTimelineManager();

    TileType getNextLetter();

private:
    std::vector<TileType> mLetters;
    std::size_t mCurLetterIndex = 0;
};

} // namespace runevale
