/*
 * Decides on entry whether the battle can go on, then waits. enter() ends it when a challenge has
 * been broken, and otherwise darkens or lights the board to suit the obstacle faced. update()
 * watches nothing but the hero's health.
 */
#include "game/states/StateSpellingWord.h"

#include "Globals.h"
#include "framework/ui/NotificationManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

namespace runevale {
namespace {

bool challengeHasFailed() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    if (!settings.stageAtStar(StageStarType::CHALLENGE) || !settings.ChallengeRestrictedValueExceeded)
        return false;
    // The last of the allowance may be spent on the last enemy.
    const int remaining = settings.StageChallengeRemainingValue;
    // Below 0 the challenge is lost at once. At exactly 0 it is lost unless the hero already faces
    // a gem sack.
    return remaining < 0 || (remaining == 0 && !CurrentBattle::facing(ObstacleType::GEM_SACK));
}

} // namespace

StateType StateSpellingWord::enter() {
    if (challengeHasFailed())
        return StateType::GAME_OVER;

    const GameLocation& location = CurrentBattle::location();
    // On the walk to any other obstacle neither branch runs, and the board keeps the shade it had.
    if (CurrentBattle::facing(ObstacleType::MERCHANT) || CurrentBattle::facing(ObstacleType::SHOPKEEPER)) {
        CurrentBattle::board().darkenTiles(true);
    } else if (location.EncounteredFirstObstacle && !location.PlayerWalking) {
        CurrentBattle::board().darkenTiles(false);
        if (CurrentBattle::facingEnemy())
            CurrentBattle::hud().playerHud()->recalculateDamagePreview();
    }
    NotificationManager::getInstance().showNotifications();
    return StateType::NO_CHANGE;
}

StateType StateSpellingWord::update(double) {
    return Globals::PlayerInstance->CurHp <= 0 ? StateType::PLAYER_DEATH : StateType::NO_CHANGE;
}

} // namespace runevale
