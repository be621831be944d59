#pragma once

#include "Common.h"

namespace runevale {

/// The chest swings open and the player chooses one of its treasures.
class StateTreasureChestOpening {
public:
    /// Drawn from [0, 1) as a chest opens, so that a gem treasure pays what its description promised.
    static inline double TREASURE_RANDOM_NUMBER = 0;
};

} // namespace runevale
