#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// What one unit of a statistic adds to a battle's score.
class DefScore : public DefBase {
public:
    int GameStatId = 0;
    int ScoreValue = 0;
    int DisplayOrder = 0;

    static const FieldTable<DefScore>& fields();

    int calculateScore(int statValue) const;
};

} // namespace runevale
