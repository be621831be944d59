#pragma once

namespace runevale {

/// What a floating number stands for. `NONE` is a text about the hero.
enum class ValueModifiedNotifierType : int {
    NONE = -1,
    DAMAGE_TO_PLAYER = 0,
    DAMAGE_TO_ENEMY = 1,
    HEAL_PLAYER = 2,
    HEAL_ENEMY = 3,
};

} // namespace runevale
