/*
 * Hides and deselects the used tiles, refills the board and decides who acts next. The choice is
 * made in enter(); update() returns it when the time given by createNewTiles() is over and the
 * end-of-turn rules have run. In real time, or right after a gem sack was defeated, enter()
 * returns the choice itself.
 */
#include "game/states/StateReplaceTiles.h"

#include "Globals.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"

namespace runevale {
namespace {

StateType chooseNextState() {
    ObstacleBase& obstacle = CurrentBattle::obstacle();
    if (obstacle.isEnemyType() && obstacle.dead())
        return StateType::ENEMY_DEATH;
    // An obstacle that has not been met yet takes no turn.
    if (CurrentBattle::location().PlayerWalking)
        return StateType::SPELLING_WORD;
    if (obstacle.isEnemyType() && !Globals::CurrentGameSettings->RealTime)
        return StateType::ENEMY_ACT;
    return obstacle.startTurn();
}

} // namespace

StateType StateReplaceTiles::enter() {
    TileBoard& board = CurrentBattle::board();
    for (LetterTile* tile : board.SelectedTiles()) {
        tile->setHidden(true);
        tile->setSelected(false);
    }
    board.deselectTiles();
    mTimer.start(board.createNewTiles());

    mNextState = chooseNextState();
    // The exchange clears the flag while reading it, and it stands first so that real-time battles
    // clear it too.
    const bool endsAtOnce =
        std::exchange(Globals::JustDefeatedGemSack, false) || Globals::CurrentGameSettings->RealTime;
    return endsAtOnce ? mNextState : StateType::NO_CHANGE;
}

StateType StateReplaceTiles::update(double elapsed) {
    if (!mTimer.reaches(elapsed))
        return StateType::NO_CHANGE;
    CurrentBattle::board().updateEndOfTurn();
    return mNextState;
}

} // namespace runevale
