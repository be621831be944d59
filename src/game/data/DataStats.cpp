/*
 * Stores each statistic at the index given by its enum value, and changes single values only
 * through `readValue` and `writeValue`.
 */
#include "game/data/DataStats.h"

#include "engine/data/Numbers.h"

namespace runevale {

void DataStats::initWithDefaults() {
    Data.assign(NUM_STATS, 0);
}

int DataStats::readValue(GameStatType stat) const {
    return Data.at(static_cast<std::size_t>(stat));
}

void DataStats::writeValue(GameStatType stat, int value) {
    Data.at(static_cast<std::size_t>(stat)) = value;
}

// An equal value counts as no improvement: with 10 stored, 10 returns false and 11 is written.
bool DataStats::writeValueIfLarger(GameStatType stat, int value) {
    if (value <= readValue(stat))
        return false;
    writeValue(stat, value);
    return true;
}

bool DataStats::writeValueIfSmaller(GameStatType stat, int value) {
    if (value >= readValue(stat))
        return false;
    writeValue(stat, value);
    return true;
}

// Adding 1 to 2147483647 gives -2147483648.
void DataStats::modifyValue(GameStatType stat, int amount) {
    writeValue(stat, wrappingAdd(readValue(stat), amount));
}

} // namespace runevale
