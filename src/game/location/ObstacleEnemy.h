#pragma once

#include "game/location/ObstacleBase.h"

namespace runevale {

class DefEnemy;

/// A monster on the hero's path.
class ObstacleEnemy : public ObstacleBase {
public:
    const DefEnemy* EnemyDef = nullptr;
};

} // namespace runevale
