#pragma once

namespace runevale {

/// The kinds of drop, by the ids of their records. Those from `GEMS` to `LARGEST_GEMS` are coins of rising worth.
enum class BattleDropType : int {
    HEALTH_POTION = 1,
    STATUS_EFFECT_DAMAGE = 2,
    GEMS = 3,
    LARGEST_GEMS = 7,
    STATUS_EFFECT_SHIELD = 8,
    STATUS_EFFECT_STEAL_HEALTH = 9,
    PURIFY_POTION = 10,
};

} // namespace runevale
