/*
 * Counts a battle's time down in whole seconds and sends each new value to the HUD. Once few
 * seconds are left, every further second also flips the label colour and the tick sound. update
 * does not look at mRunning itself.
 */
#include "game/scenes/game/StageTimeLimit.h"

#include "Constants.h"
#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/battle/CmpGameHud.h"

namespace runevale {
namespace {

/// How much softer than the last tick the first one is.
constexpr double TICK_VOLUME_RANGE = 0.7;

} // namespace

void StageTimeLimit::start(int seconds) {
    mRunning = true;
    mTimeRemainingS = seconds;
}

bool StageTimeLimit::update(double elapsed, CmpGameHud& hud) {
    mDecrementTimeRemainingS -= elapsed;
    if (mDecrementTimeRemainingS > 0)
        return false;
    // Adding a second instead of setting one keeps the overshoot: 0.1 left and a frame of 0.3
    // leave 0.8.
    mDecrementTimeRemainingS += 1;
    hud.updateTimeRemainingLabel(--mTimeRemainingS);
    if (mTimeRemainingS > 0 && mTimeRemainingS < Constants::MIN_TIME_FLASHING_SECONDS)
        warn(hud);
    return mTimeRemainingS <= 0;
}

void StageTimeLimit::warn(CmpGameHud& hud) {
    mTimeIsRed = !mTimeIsRed;
    hud.setTimeRemainingColor(mTimeIsRed);
    // With a threshold of 10, 9 seconds left give 0.37 and 1 second gives 0.93.
    const double urgency = 1 - TICK_VOLUME_RANGE * mTimeRemainingS / Constants::MIN_TIME_FLASHING_SECONDS;
    if (Globals::PlayerData->soundOn())
        Globals::AssetManagerInstance->playSound(mTimeIsRed ? "clock_tick_1" : "clock_tick_2",
                                                 urgency * Globals::PlayerData->soundVolume());
}

} // namespace runevale
