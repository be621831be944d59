#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

/// Whatever the hero meets on the road.
class ObstacleBase : public Sprite {
public:
    bool isEnemyType() const;
};

} // namespace runevale
