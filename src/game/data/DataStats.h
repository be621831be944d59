#pragma once

#include "Common.h"
#include "engine/data/IntVector.h"
#include "game/GameStatType.h"

namespace runevale {

/// One value for each play statistic: those of a save slot, or those of a single battle.
struct DataStats {
    IntVector Data = IntVector(NUM_STATS);

    static const FieldTable<DataStats>& fields();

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
