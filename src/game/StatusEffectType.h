#pragma once

namespace runevale {

/// The hero's timed effects, by the ids of their records.
enum class StatusEffectType : int { DAMAGE_INCREASE = 1, SHIELD = 2, STEAL_HEALTH_BONUS = 3 };

} // namespace runevale
