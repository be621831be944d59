/*
 * Settles an enemy's death in a single step and returns to spelling at once. In a story battle it
 * also checks whether that was the last enemy and, if so, shows that the star's condition is met.
 */
#include "game/states/StateEnemyDeath.h"

#include "Globals.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/defs/DefStage.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/ObstacleManager.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"

namespace runevale {
namespace {

// Stopping the timer keeps the clock from running on after the last kill. The low-health flash
// ends whatever the star.
void signalStageCleared(StageStarType star) {
    if (star == StageStarType::TIME_LIMIT)
        CurrentBattle::scene().stopTimer();
    else if (star == StageStarType::CHALLENGE || star == StageStarType::PLATINUM)
        CurrentBattle::hud().setChallengeDescriptionTextGreen();
    CurrentBattle::heroSprite().playerLowOnHealthFlash(false);
}

} // namespace

StateType StateEnemyDeath::enter() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    CurrentBattle::obstacle().handleDeath();
    if (!settings.RealTime)
        CurrentBattle::board().darkenTiles(true);

    // Read after handleDeath, so that this kill can be included: of 8 enemies, the eighth signals
    // the clearing.
    const int kills = CurrentBattle::location().obstacleManagerInstance()->enemiesKilledCurrentDifficulty();
    if (settings.GameMode == GameModeType::STORY && kills >= settings.StageDef->timelineData().NumEnemies)
        signalStageCleared(settings.StarType);
    return StateType::SPELLING_WORD;
}

} // namespace runevale
