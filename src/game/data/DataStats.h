#pragma once

#include "Common.h"
#include "game/GameStatType.h"

#include <vector>

namespace runevale {

/// One value for each play statistic: those of a save slot, or those of a single battle.
class DataStats {
public:
    std::vector<int> Data = std::vector<int>(NUM_STATS);

    void initWithDefaults();

    int readValue(GameStatType stat) const;
    void writeValue(GameStatType stat, int value);
    /// Returns whether it wrote.
    bool writeValueIfLarger(GameStatType stat, int value);
    /// Returns whether it wrote.
    bool writeValueIfSmaller(GameStatType stat, int value);
    /// Sums wrap at 32 bits.
    void modifyValue(GameStatType stat, int amount);
};

} // namespace runevale
