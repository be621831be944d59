/*
 * Numbers the kinds of enemy skill; EnemySkillManager creates them by counting from 1 and finds
 * value v in slot v - 1, so the values must stay without gaps.
 */
#pragma once

namespace runevale {

/// What an enemy can do on its turn.
enum class EnemySkillType : int {
    NONE = 0,
    ATTACK = 1,
    CRITICAL_ATTACK = 2,
    STEAL_HEALTH = 3,
    RANDOM_DAMAGE = 4,
    EXACT_DAMAGE = 5,
    HEAL_SELF = 6,
    HEAL_SELF_PERCENT = 7,
    CREATE_RANDOM_TILES_BG_TYPE = 8,
    CREATE_ROW_TILES_BG_TYPE = 9,
    CREATE_COLUMN_TILES_BG_TYPE = 10,
    CREATE_RANDOM_TILES_LETTER = 11,
    CONVERT_TILES_LETTER = 12,
    CREATE_ROW_TILES_LETTER = 13,
    CREATE_COLUMN_TILES_LETTER = 14,
    DESTROY_CRYSTALS = 15,
    THROW_GEMS = 16,
    DO_NOTHING = 17,
    SELF_DESTRUCT = 18,
    SELF_DESTRUCT_DAMAGE_PLAYER = 19,
    // The highest value has to equal EnemySkillManager::NUM_SKILL_TYPES.
    KNOCK_OUT = 20,
};

} // namespace runevale
