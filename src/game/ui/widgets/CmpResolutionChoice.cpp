/*
 * Offers the window modes and the full screen, and keeps the mark on the mode in force. A click
 * goes through `applyMode` to the player data, while events from elsewhere only move the mark.
 * Modes run from 0 to `FULLSCREEN`, so a mode is also its button's index.
 */
#include "game/ui/widgets/CmpResolutionChoice.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/controls/ToggleButton.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameEventType.h"
#include "framework/PlayerDataManager.h"
#include "framework/ResolutionType.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int FULLSCREEN = static_cast<int>(ResolutionType::FULLSCREEN);

void applyMode(int mode) {
    Utils::logInfo(fmt::format("Window mode {} chosen", mode));
    Globals::PlayerData->setResolutionMode(static_cast<ResolutionType>(mode));
}

} // namespace

CmpResolutionChoice::CmpResolutionChoice()
    : CmpRadioColumn("resolution_", 0, FULLSCREEN, Callback<void(int)>::unowned(&applyMode)) {
    disableModesTooLarge();
    // Shows the stored mode without applying it again, even where its button has just been
    // disabled.
    showSelected(static_cast<int>(Globals::PlayerData->resolutionMode()));
    // The web build has no window sizes to follow, so it does not listen.
    if (!Constants::IS_WEB_BUILD) {
        globalEvents().addEventListener(GameEventType::GAME_FULLSCREEN, {this, &CmpResolutionChoice::fullscreenCB});
        globalEvents().addEventListener(GameEventType::GAME_WINDOWED, {this, &CmpResolutionChoice::windowedCB});
    }
}

void CmpResolutionChoice::disableModesTooLarge() {
    // A window of the monitor's own size would push the game's lower edge off it with its title bar.
    const Size room = runtime().host().windowRoom();
    const Size monitor = runtime().host().monitorSize();
    for (int mode = 0; const Size& size : WINDOW_SIZES) {
        // In a room of 1900 x 1000, a size of 1920 x 1080 is too large and its button is greyed.
        if (!size.fitsIn(room)) {
            Utils::logInfo(
                fmt::format("Disabling window mode {}, as the monitor is {} x {} and a window on it shows at "
                            "most {} x {}",
                            mode, monitor.width, monitor.height, room.width, room.height));
            choice(mode).setEnabled(false);
        }
        // The position in `WINDOW_SIZES` serves as the mode, so its order must match the values of
        // `ResolutionType`. Mode 0 also decides below whether the buttons show at all.
        ++mode;
    }
    // With only the full screen left there is nothing to choose.
    for (int mode = 0; mode <= FULLSCREEN; ++mode)
        choice(mode).setVisible(choice(0).isEnabled());
}

void CmpResolutionChoice::fullscreenCB() {
    showSelected(FULLSCREEN);
}

void CmpResolutionChoice::windowedCB() {
    // The event brings no size, so the windowed mode is read from the player data.
    const int mode = static_cast<int>(Globals::PlayerData->windowedResolutionMode());
    Utils::logInfo(fmt::format("Back in window mode {}", mode));
    showSelected(mode);
}

} // namespace runevale
