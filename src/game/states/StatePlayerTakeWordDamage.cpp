/*
 * Deals the played word's own damage to the hero after one wait and moves on after another. One
 * timer serves both, and mNextState tells them apart: while it is NO_CHANGE, the damage is still
 * to come.
 */
#include "game/states/StatePlayerTakeWordDamage.h"

#include "Globals.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/tiles/TileBoard.h"

namespace runevale {
namespace {

constexpr double DELAY_SECONDS = 0.3;
constexpr double RECOVERY_SECONDS = 0.7;

} // namespace

void StatePlayerTakeWordDamage::reset() {
    mTimer.start(DELAY_SECONDS);
    mNextState = StateType::NO_CHANGE;
}

StateType StatePlayerTakeWordDamage::update(double elapsed) {
    if (!mTimer.passes(elapsed))
        return StateType::NO_CHANGE;
    if (mNextState != StateType::NO_CHANGE)
        return mNextState;

    Player& hero = *Globals::PlayerInstance;
    if (const int damage = CurrentBattle::board().WordDetailsInstance().TotalDamageToPlayer; damage > 0)
        hero.takeDamage(damage);
    if (hero.CurHp <= 0)
        Globals::PlayerData->modifyStat(GameStatType::NUM_TIMES_DIED_FROM_TILES, 1);
    // Health is read after the damage, and even a fatal result waits out the 0.7 seconds before it
    // is returned.
    mNextState = hero.CurHp <= 0 ? StateType::PLAYER_DEATH : StateType::REPLACE_TILES;
    mTimer.start(RECOVERY_SECONDS);
    return StateType::NO_CHANGE;
}

} // namespace runevale
