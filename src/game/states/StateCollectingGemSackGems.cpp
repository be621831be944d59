/*
 * Takes the board out of play while the hero walks through the gems, then checks at each update
 * whether drops are left. When none are, it stops him and sends the scene to the game-over state.
 */
#include "game/states/StateCollectingGemSackGems.h"

#include "Globals.h"
#include "Utils.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/location/BattleDropMgr.h"
#include "game/location/GameLocation.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"

namespace runevale {

StateType StateCollectingGemSackGems::enter() {
    CurrentBattle::hud().enableControls(false);
    CurrentBattle::scene().lockInput();
    TileBoard& board = CurrentBattle::board();
    // The sack's timer runs on while the battle is paused, so it can overtake the refill.
    board.discardSubmittedWord();
    board.onCurrentWordLetterClicked(0);
    board.darkenTiles(true, true);
    CurrentBattle::location().startPlayerWalking();
    return StateType::NO_CHANGE;
}

StateType StateCollectingGemSackGems::update(double) {
    SceneGame& scene = CurrentBattle::scene();
    GameLocation& location = CurrentBattle::location();
    // If there are no drops to begin with, the first update already ends the state.
    if (location.battleDropManager()->numActiveDrops() == 0) {
        location.stopPlayerWalking(false);
        GameSettings& settings = *Globals::CurrentGameSettings;
        // Set before the state changes, so that the next state can read it. Only story battles
        // finish a stage.
        settings.FinishedStage = settings.GameMode == GameModeType::STORY;
        scene.changeState(StateType::GAME_OVER);
    } else if (!scene.InputLocked) {
        Utils::logInfo("Game was deactivated while Mortlin was walking to collect gems, manually setting InputLocked "
                       "back to true");
        // Without this the player could act during the rest of the walk.
        scene.lockInput();
    }
    return StateType::NO_CHANGE;
}

} // namespace runevale
