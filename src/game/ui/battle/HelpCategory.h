#pragma once

#include "Common.h"

#include <string>

namespace runevale {

/// What an icon of the help overlay explains. The number is part of its text's token.
enum class HelpCategory : int {
    HUD_HEALTH_BAR = 1,
    HUD_GEMS = 2,
    MORTLIN = 3,
    OBSTACLE_ENEMY = 4,
    OBSTACLE_BOSS = 5,
    OBSTACLE_ENEMY_HUD = 6,
    OBSTACLE_CHEST = 7,
    OBSTACLE_MERCHANT = 8,
    SWAP_SPELL = 9,
    POTIONS = 10,
    TILEBOARD = 11,
    TILE_CRYSTAL = 12,
    WORD_BEING_SPELLED = 13,
    ATTACK_BUTTON = 14,
    STATUS_EFFECTS = 15,
    MERCHANT_ITEM = 16,
    TREASURE_ITEM = 17,
    TREASURE_MINIGAME_WORD = 18,
    TREASURE_MINIGAME_GUESSES = 20,
    TREASURE_MINIGAME_LETTERS = 21,
    ENEMY_PROGRESS_BAR = 22,
    OBSTACLE_GEM_SACK = 23,
    OBSTACLE_MINIBOSS = 24,
    CHALLENGE_INFO = 25,
    OBSTACLE_CHALLENGE_ENEMY = 26,
    HUD_KILLS = 27,
    TILE_SPECIAL_TYPE = 28,
    TIME_LIMIT = 29,
    SCORE = 30,
    PLATINUM_STAR_INFO = 31,
    CHARACTER_HEAD = 32,
};

/// A help id picks the record or the variant to explain; with this one the category alone decides.
inline constexpr int NO_HELP_ID = -1;

/// The explanation, filled with the values of the running battle.
std::string helpText(HelpCategory category, int helpId = NO_HELP_ID);

} // namespace runevale
