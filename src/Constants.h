#pragma once

#include "Common.h"
#include "framework/enums/PlatformType.h"
#include "game/defs/DefDevice.h"

namespace runevale {

class Shell;

/// The edition's switches, the tuning constants, and the facts that start-up fixes for the run.
/// Web addresses, service ids and keys are in `ServiceSettings`.
class Constants {
public:
    // Edition switches. These values are the phone and tablet edition's; other shells set theirs as they start.
    static inline bool IS_DESKTOP = false;
    static inline bool IS_WEB_BUILD = false;
    static inline bool USE_EMBEDDED_ASSETS = false;
    static inline bool ALLOW_KEYBOARD = false;
    static inline bool USE_WORDS_AND_DEFINITIONS = false;
    static inline bool ALLOW_DATA_EXPORT = false;
    static inline bool ALLOW_DATA_IMPORT = false;
    static inline bool SHOW_SUPPORTERS = false;
    static inline bool SCALE_DOWN_SCROLLING_LISTS = false;
    static inline bool CONTENT_IS_UPSCALED = false;
    static inline bool SHOW_SOCIAL_BUTTONS = true;
    static inline bool ALLOW_ACHIEVEMENTS = true;
    static inline bool ALLOW_ANALYTICS = true;
    static inline bool SHOW_ANALYTICS_TOGGLE = false;
    static inline bool SAMSUNG_BUILD = false;
    static inline bool IS_AMAZON = false;
    static inline bool IS_STEAM = false;
    static inline bool SHOW_EARLY_ACCESS_MESSAGE = false;
    static inline bool SHOW_DEBUG_INFO_ON_SCREEN = false;
    static inline bool DISPOSE_ASSETS = true;
    static inline bool LOAD_FROM_BINARY_GAME_DATA = false;
    static inline bool ENDLESS_MODE_ENABLED = false;
    static inline bool ARENA_MODE_ENABLED = false;
    static inline bool SHOW_STORE_TAB_MUSIC = false;
    static inline bool SHOW_TUTORIALS = true;
    static inline bool USE_MUSIC = true;
    static inline bool SHOW_LOCKED_STAGES = false;
    static inline bool USE_DEBUG_ITEM_DESCRIPTIONS = true;
    static inline bool ALLOW_PURCHASE_BOOK_UPGRADES = true;
    static inline bool LOOP_BOSS_WIN_LOSS_MUSIC = false;
    static inline bool DESKTOP_DEFAULT_FULLSCREEN = true;

    static constexpr int GAME_SAVE_VERSION = 12;
    static constexpr const char* GAME_VERSION = "2.6.3";
    static constexpr const char* FLOX_GAME_VERSION = GAME_VERSION;
    static constexpr int MIN_WORD_LENGTH = 3;
    static constexpr int NUM_SAVE_SLOTS = 3;
    static constexpr int NUM_CHARACTERS = 3;
    static constexpr int MAX_ACTIVE_QUESTS = 3;
    static constexpr int MAX_BONUS_BOOK_SLOTS = 3;
    static constexpr int MAX_BONUS_BOOK_LEVEL = 5;
    static constexpr int STARS_PER_STAGE = 3;
    static constexpr int STAGE_TO_UNLOCK_EXPERT_MODE = 23;
    static constexpr int MAX_DIFFICULTY_AVAILABLE = 1;
    static constexpr double QUEST_BUY_COST_MULTIPLIER = 2.5;
    static constexpr int STARTING_GEMS = 0;
    static constexpr int HP_AFTER_RESURRECT = 15;
    static constexpr double MIN_HP_FLASHING_PERCENTAGE = 0.1;
    static constexpr int MIN_TIME_FLASHING_SECONDS = 15;
    static constexpr int DAMAGE_FOR_MAX_CURRENCY = 200;
    static constexpr int COST_ENDLESS_MODE_UNLOCK = 10000;
    static constexpr int COST_ARENA_MODE_UNLOCK = 10000;
    static constexpr const char* BINARY_GAME_DATA_FILE_NAME = "bgamedata.bin";
    /// What every leaderboard and achievement id begins with.
    static constexpr const char* GAMECENTER_GAME_NAME = "example.runevale.";

    static constexpr const char* GAME_SAVES_DATA_NAME = "runevale_gamesave_final";
    static constexpr const char* DESKTOP_SETTINGS_NAME = "runevale_desktop_settings";

    // Fixed by start-up. Only LOG_ANALYTICS changes during play.
    static inline PlatformType PLATFORM_TYPE = PlatformType::UNKNOWN;
    static inline DefDevice DEVICE_DEF;
    static inline int STAGE_WIDTH = 0;
    static inline int STAGE_HEIGHT = 0;
    static inline Shell* MAIN_CLASS = nullptr;
    static inline bool LOG_ANALYTICS = true;
    static inline bool HIDE_THINGS_BEHIND_SHOP_POPUPS = false;
    static inline bool ALWAYS_BILINEAR_TEXTURE_SMOOTHING = false;
    static inline bool BUTTON_HOVER_GLOW = false;

    /// The desktop and browser editions share their layout.
    static bool isDesktopOrWeb() { return IS_DESKTOP || IS_WEB_BUILD; }
    /// Whether the play button leads to the mode-select screen instead of straight to the story map.
    static bool hasModeSelect() { return ENDLESS_MODE_ENABLED || ARENA_MODE_ENABLED; }
    /// False only while developing on the desktop, where the game data is read from the workbook.
    static bool usesBinaryGameData() { return LOAD_FROM_BINARY_GAME_DATA || PLATFORM_TYPE != PlatformType::DESKTOP; }

    /// Gives every variable above its launch value again.
    static void reset();
};

} // namespace runevale
