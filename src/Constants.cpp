/*
 * Remembers what the switches and start-up facts hold at launch and puts those values back on
 * request, so that one run of the game leaves nothing behind for the next. The reset in
 * Globals.cpp calls it when a run ends.
 */
#include "Constants.h"

#include "framework/LaunchValues.h"

namespace runevale {
namespace {

// A variable added to the class must be listed here too, or it keeps its last value after reset().
// DesktopShell, for one, sets IS_DESKTOP to true, and restoring makes it false again.
const LaunchValues launchValues{
    Constants::IS_DESKTOP,
    Constants::IS_WEB_BUILD,
    Constants::USE_EMBEDDED_ASSETS,
    Constants::ALLOW_KEYBOARD,
    Constants::USE_WORDS_AND_DEFINITIONS,
    Constants::ALLOW_DATA_EXPORT,
    Constants::ALLOW_DATA_IMPORT,
    Constants::SHOW_SUPPORTERS,
    Constants::SCALE_DOWN_SCROLLING_LISTS,
    Constants::CONTENT_IS_UPSCALED,
    Constants::SHOW_SOCIAL_BUTTONS,
    Constants::ALLOW_ACHIEVEMENTS,
    Constants::ALLOW_ANALYTICS,
    Constants::SHOW_ANALYTICS_TOGGLE,
    Constants::SAMSUNG_BUILD,
    Constants::IS_AMAZON,
    Constants::IS_STEAM,
    Constants::SHOW_EARLY_ACCESS_MESSAGE,
    Constants::SHOW_DEBUG_INFO_ON_SCREEN,
    Constants::DISPOSE_ASSETS,
    Constants::LOAD_FROM_BINARY_GAME_DATA,
    Constants::ENDLESS_MODE_ENABLED,
    Constants::ARENA_MODE_ENABLED,
    Constants::SHOW_STORE_TAB_MUSIC,
    Constants::SHOW_TUTORIALS,
    Constants::USE_MUSIC,
    Constants::SHOW_LOCKED_STAGES,
    Constants::USE_DEBUG_ITEM_DESCRIPTIONS,
    Constants::ALLOW_PURCHASE_BOOK_UPGRADES,
    Constants::LOOP_BOSS_WIN_LOSS_MUSIC,
    Constants::DESKTOP_DEFAULT_FULLSCREEN,
    Constants::PLATFORM_TYPE,
    Constants::DEVICE_DEF,
    Constants::STAGE_WIDTH,
    Constants::STAGE_HEIGHT,
    Constants::MAIN_CLASS,
    Constants::LOG_ANALYTICS,
    Constants::HIDE_THINGS_BEHIND_SHOP_POPUPS,
    Constants::ALWAYS_BILINEAR_TEXTURE_SMOOTHING,
    Constants::BUTTON_HOVER_GLOW,
};

} // namespace

void Constants::reset() {
    launchValues.restore();
}

} // namespace runevale
