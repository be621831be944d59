/*
 * Breaks a failed chest and moves the battle on. enter() counts the loss and starts the death
 * animation, whose callback settles the death; only then can update() finish the wait, hide the
 * obstacle and create the next one. exit() cancels a callback still pending and ends the mini
 * game.
 */
#include "game/states/StateTreasureChestDying.h"

#include "Constants.h"
#include "Globals.h"
#include "PlaySound.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleTreasureChest.h"
#include "game/scenes/game/SceneGame.h"

namespace runevale {
namespace {

constexpr double LINGER_SECONDS = 0.7;

} // namespace

void StateTreasureChestDying::reset() {
    mFinishedDying = false;
    mTimer.start(LINGER_SECONDS);
}

StateType StateTreasureChestDying::enter() {
    Utils::logInfo("Treasure chest is dying...");
    playSound("treasure_chest_fail");
    Globals::PlayerData->modifyStat(GameStatType::TREASURE_CHESTS_DESTROYED, 1);
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(FloxEventType::TREASURE_CHEST_FAILED);
    ObstacleTreasureChest::current().playDeathAnimation({&mVisit, [this] { chestBrokenCB(); }});
    return StateType::NO_CHANGE;
}

void StateTreasureChestDying::chestBrokenCB() {
    CurrentBattle::obstacle().handleDeath(false);
    mFinishedDying = true;
}

StateType StateTreasureChestDying::update(double elapsed) {
    // The flag is tested first, so the countdown is not advanced during the animation and its 0.7
    // seconds are added afterwards.
    if (!mFinishedDying || !mTimer.reaches(elapsed))
        return StateType::NO_CHANGE;
    CurrentBattle::obstacle().hide();
    CurrentBattle::location().createNextObstacle();
    return StateType::SPELLING_WORD;
}

void StateTreasureChestDying::exit() {
    mVisit.cancelOwned();
    CurrentBattle::scene().endTreasureMiniGame();
}

} // namespace runevale
