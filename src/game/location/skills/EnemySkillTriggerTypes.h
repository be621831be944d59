#pragma once

namespace runevale {

/// The conditions that make an enemy use a skill ahead of its random pick.
enum class EnemySkillTriggerTypes : int {
    NONE = 0,
    HP_MORE_THAN_PERCENT = 1,
    HP_LESS_THAN_PERCENT = 2,
    ENEMY_TURN_NUMBER_EQUAL = 3,
    PLAYER_HP_MORE_THAN_PERCENT = 4,
    PLAYER_HP_LESS_THAN_PERCENT = 5,
    NUM_CRYSTALS_ON_BOARD = 6,
};

} // namespace runevale
