#pragma once

namespace runevale {

/// The actions whose key the player can choose; each id indexes `GameSave::KeyBindings`.
enum class KeyBinding : int {
    USE_HEALTH_POTION = 0,
    USE_PURIFY_POTION = 1,
    ATTACK = 2,
    SWAP_LETTERS = 3,
    TOGGLE_WORD_DEFINITION = 4,
    TOGGLE_MONSTER_DETAILS = 5,
    TOGGLE_HELP = 6,
    TOGGLE_FULLSCREEN = 7,
};

inline constexpr int NUM_BINDINGS = 8;

} // namespace runevale
