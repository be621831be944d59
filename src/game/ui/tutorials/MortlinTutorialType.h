/*
 * Numbers the hero's hints from 10 up, clear of the shopkeeper's 2 to 9, because `CmpTutorialBase`
 * marks either kind as viewed by the bare number. An id in both enums would mark two hints at
 * once.
 */
#pragma once

namespace runevale {

/// The hero's hints. Saves store these ids beside the shopkeeper's, so the gaps must stay unused.
enum class MortlinTutorialType : int {
    TILE_CRYSTAL = 10,
    TILE_STONE = 11,
    TILE_CRACKED = 12,
    TILE_PLAGUE = 13,
    TILE_SPIKE = 14,
    TILE_POISON = 15,
    TILE_WHIRLWIND = 16,
    TILE_DUPLICATOR = 17,
    TILE_FLIPPED = 18,
    HOW_TO_PLAY = 19,
    ATTACKING = 20,
    LETTER_RARITIES = 21,
    MERCHANT = 22,
    TREASURE_CHESTS = 23,
    ENEMY_INFO = 24,
    QUESTS = 25,
    GEM_SACK = 26,
    IN_GAME_HELP = 27,
    BOOKS_EQUIP = 28,
    MINIBOSS_POTION = 29,
    BOOK_XP_REWARD = 30,
    INITIAL_STAGE_BUTTON = 32,
    STAGE_PLAY_BUTTON = 33,
    MAP_BUTTON = 34,
    STORE_BUTTON = 35,
    BOOKS_LEVEL_UP = 36,
    STAGE_STAR_TYPES = 37,
    PURCHASE_QUEST = 38,
    RESULTS_STARS_CLICK = 42,
    RESULTS_TWITTER_BUTTON = 43,
    PLATINUM_STAGE_STAR = 44,
    REMEMBER_TO_BUY_UPGRADES = 45,
    SWITCH_SAVE_FILES = 46,
    // The gaps are 31 and 39 to 41, so a new hint takes 48 or higher.
    STAR_SYSTEM = 47,
};

} // namespace runevale
