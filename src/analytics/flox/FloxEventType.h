/*
 * Gathers the analytics event names as compile-time strings, so that callers share one spelling
 * and need no instance. The text on the right is the name that is sent; renaming a constant leaves
 * it unchanged, while editing the text makes a different event.
 */
#pragma once

namespace runevale {

/// The names of the events sent through `FloxLog::logEvent`.
struct FloxEventType {
    static constexpr const char* DIFFICULTY_UNLOCKED = "DifficultyUnlocked";
    static constexpr const char* BOOKS_LEVELED_UP = "BooksLeveledUp";
    // Each slot has a name of its own, with the number as part of the text.
    static constexpr const char* BOOK_SLOT_2_UNLOCKED = "BookSlot2Unlocked";
    static constexpr const char* BOOK_SLOT_3_UNLOCKED = "BookSlot3Unlocked";
    static constexpr const char* CRYSTALS_UNLOCKED = "CrystalsUnlocked";
    static constexpr const char* ENEMY_SKULL_ICONS_PURCHASED = "EnemySkullIconsPurchased";
    static constexpr const char* TREASURE_CHEST_POTIONS_PURCHASED = "TreasureChestPotionsPurchased";
    static constexpr const char* UPGRADED_TREASURE_CHESTS_PURCHASED = "UpgradedTreasureChestsPurchased";
    // The word order varies between names, here with the verb first, so a text cannot be derived
    // from a pattern.
    static constexpr const char* UNLOCK_ENDLESS_MODE = "UnlockEndlessMode";
    static constexpr const char* UNLOCK_ARENA_MODE = "UnlockArenaMode";
    static constexpr const char* PLAY_ENDLESS = "PlayEndless";
    static constexpr const char* PLAYER_HP_BAR_PREVIEW_PURCHASED = "PlayerHpBarPreviewPurchased";
    static constexpr const char* ENEMY_HP_BAR_PREVIEW_PURCHASED = "EnemyHpBarPreviewPurchased";
    static constexpr const char* PLAY_ARENA = "PlayArena";
    static constexpr const char* TREASURE_CHEST_OPENED = "TreasureChestOpened";
    static constexpr const char* TREASURE_CHEST_FAILED = "TreasureChestFailed";
    // The text has a capital B in "Boss", although the constant runs the two words together.
    static constexpr const char* MINIBOSS_KILLED = "MiniBossKilled";
    static constexpr const char* BOSS_KILLED = "BossKilled";
    static constexpr const char* ONE_WORD_ENEMY_KILL = "OneWordEnemyKill";
    static constexpr const char* POTION_USED = "PotionUsed";
    static constexpr const char* TREASURE_GUESSES_VIDEO_NO = "TreasureGuessesVideoNo";
    static constexpr const char* SAVE_DATA_EXPORTED = "SaveDataExported";
    static constexpr const char* SAVE_DATA_IMPORTED = "SaveDataImported";
    static constexpr const char* BEST_WORD_IMAGE_SAVED_DESKTOP = "BestWordImageSavedDesktop";
};

} // namespace runevale
