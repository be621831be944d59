#pragma once

namespace runevale {

/// What the hero can meet on the road.
enum class ObstacleType : int {
    ENEMY = 0,
    TREASURE_CHEST = 1,
    MERCHANT = 2,
    BOSS = 3,
    GEM_SACK = 4,
    MINIBOSS = 5,
    CHALLENGE_ENEMY = 6,
    SHOPKEEPER = 7,
};

} // namespace runevale
