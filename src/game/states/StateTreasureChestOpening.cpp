/*
 * Plays the chest's opening animation, then lets the player choose a treasure and hands the battle
 * back to spelling. Control runs through callbacks: enter starts the animation, its end puts up
 * the dialog, and the choice brings in the next obstacle and sets mTreasureChosen, which update
 * polls. reset has to clear that flag before another chest, or update would leave the state at
 * once.
 */
#include "game/states/StateTreasureChestOpening.h"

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
#include "game/ui/battle/CmpChooseTreasure.h"

namespace runevale {

StateType StateTreasureChestOpening::enter() {
    TREASURE_RANDOM_NUMBER = Utils::randomNumberFromRange(0, 1);
    Utils::logInfo("Treasure chest is being opened");
    playSound("treasure_chest_open");
    Globals::PlayerData->modifyStat(GameStatType::TREASURE_CHESTS_OPENED, 1);
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(FloxEventType::TREASURE_CHEST_OPENED);
    ObstacleTreasureChest::current().playOpeningAnimation({&mVisit, [this] { chestOpenedCB(); }});
    return StateType::NO_CHANGE;
}

void StateTreasureChestOpening::chestOpenedCB() {
    ObstacleTreasureChest& chest = ObstacleTreasureChest::current();
    SceneGame& scene = CurrentBattle::scene();
    chest.handleDeath();
    scene.endTreasureMiniGame();
    scene.beginChooseTreasureState();
    mTreasureDialog =
        make<CmpChooseTreasure>(chest.treasureChestDef(), Callback<>{&mVisit, [this] { treasureChosenCB(); }});
    scene.showEncounterPanel(mTreasureDialog);
}

void StateTreasureChestOpening::treasureChosenCB() {
    Utils::logInfo("Player chose a treasure");
    CurrentBattle::scene().endChooseTreasureState();
    mTreasureDialog.disposeAndReset();
    CurrentBattle::obstacle().hide();
    CurrentBattle::location().createNextObstacle();
    // Only update acts on this, so the change of state waits for the next tick and does not happen
    // inside the dialog's callback.
    mTreasureChosen = true;
}

StateType StateTreasureChestOpening::update(double) {
    return mTreasureChosen ? StateType::SPELLING_WORD : StateType::NO_CHANGE;
}

void StateTreasureChestOpening::exit() {
    // Pending callbacks hold this, so none may fire once the state has been left.
    mVisit.cancelOwned();
    mTreasureDialog.disposeAndReset();
}

} // namespace runevale
