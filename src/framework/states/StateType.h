#pragma once

namespace runevale {

/// The states of a battle.
enum class StateType : int {
    NO_CHANGE = -1,
    ENEMY_ACT = 0,
    ENEMY_DEATH = 1,
    MERCHANT = 2,
    PLAYER_ATTACK = 3,
    PLAYER_DEATH = 4,
    PLAYER_ENTRANCE = 5,
    TREASURE_CHEST_DYING = 6,
    TREASURE_CHEST_OPENING = 7,
    REPLACE_TILES = 8,
    GAME_OVER = 9,
    SPELLING_WORD = 10,
    /// Idle: before the battle begins and after it has ended.
    NULL_STATE = 11,
    TREASURE_CHEST_MINIGAME = 12,
    COLLECTING_GEM_SACK_GEMS = 13,
    PLAYER_TAKE_WORD_DAMAGE = 14,
    SHOPKEEPER = 15,
    NUM_STATES = 16,
};

} // namespace runevale
