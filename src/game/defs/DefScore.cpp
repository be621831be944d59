/*
 * Multiplies a statistic by its ScoreValue, in double so the product cannot overflow int.
 */
#include "game/defs/DefScore.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefScore, GameStatId, ScoreValue, DisplayOrder)

int DefScore::calculateScore(int statValue) const {
    return toInt(static_cast<double>(statValue) * ScoreValue);
}

} // namespace runevale
