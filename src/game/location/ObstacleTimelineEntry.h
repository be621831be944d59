#pragma once

#include "game/location/ObstacleType.h"

namespace runevale {

/// One thing that the hero will meet.
struct ObstacleTimelineEntry {
    /// As `EnemyDefId`: an enemy to be drawn at random, or no enemy at all.
    static constexpr int NO_DEF_ID = -1;

    runevale::ObstacleType ObstacleType = runevale::ObstacleType::ENEMY;
    int EnemyDefId = NO_DEF_ID;

    bool operator==(const ObstacleTimelineEntry&) const = default;
};

} // namespace runevale
