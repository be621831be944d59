/*
 * Runs a battle as one current state out of a table indexed by StateType. update passes the frame
 * time to the current state, and an answer other than NO_CHANGE goes to changeState, which exits
 * the old state, then resets and enters the new one. dispose goes to NULL_STATE before it disposes
 * the states.
 */
#include "framework/states/StateMachine.h"

#include "Utils.h"
#include "game/states/StateCollectingGemSackGems.h"
#include "game/states/StateEnemyAct.h"
#include "game/states/StateEnemyDeath.h"
#include "game/states/StateGameOver.h"
#include "game/states/StateMerchant.h"
#include "game/states/StateNull.h"
#include "game/states/StatePlayerAttack.h"
#include "game/states/StatePlayerDeath.h"
#include "game/states/StatePlayerEntrance.h"
#include "game/states/StatePlayerTakeWordDamage.h"
#include "game/states/StateReplaceTiles.h"
#include "game/states/StateShopkeeper.h"
#include "game/states/StateSpellingWord.h"
#include "game/states/StateTreasureChestDying.h"
#include "game/states/StateTreasureChestMiniGame.h"
#include "game/states/StateTreasureChestOpening.h"

#include <fmt/format.h>

namespace runevale {
namespace {

template <class... States>
std::vector<std::unique_ptr<IState>> createInIdOrder() {
    // Catches a wrong number of states at compile time, but not a wrong order: the position in the
    // type list becomes the index.
    static_assert(sizeof...(States) == static_cast<std::size_t>(StateType::NUM_STATES));
    std::vector<std::unique_ptr<IState>> states;
    (states.push_back(std::make_unique<States>()), ...);
    return states;
}

} // namespace

// The list must follow the values of StateType: StateMerchant stands third because MERCHANT is 2.
StateMachine::StateMachine()
    : mStates(
          createInIdOrder<StateEnemyAct, StateEnemyDeath, StateMerchant, StatePlayerAttack, StatePlayerDeath,
                          StatePlayerEntrance, StateTreasureChestDying, StateTreasureChestOpening, StateReplaceTiles,
                          StateGameOver, StateSpellingWord, StateNull, StateTreasureChestMiniGame,
                          StateCollectingGemSackGems, StatePlayerTakeWordDamage, StateShopkeeper>()) {}

void StateMachine::changeState(StateType newState) {
    IState& next = stateOf(newState);
    Utils::logInfo("=> exiting state: " + nameOf(mCurrentStateId));
    currentState()->exit();

    next.reset();
    // Set before enter runs, so that code called from there already sees the new state as current.
    mCurrentStateId = newState;
    Utils::logInfo("=> entering state: " + nameOf(newState));
    if (const StateType chained = next.enter(); chained != StateType::NO_CHANGE) {
        Utils::logInfo(fmt::format("=> enter state: {} says change to state:  {}", nameOf(newState), nameOf(chained)));
        // The chain is followed within the same call: if entering A returns B, A is exited and B
        // entered before the outer call returns.
        changeState(chained);
    }
}

void StateMachine::update(double elapsed) {
    if (const StateType next = currentState()->update(elapsed); next != StateType::NO_CHANGE) {
        Utils::logInfo(
            fmt::format("=> update state: {} says change to state: {}", nameOf(mCurrentStateId), nameOf(next)));
        changeState(next);
    }
}

void StateMachine::dispose() {
    // Gives the current state its exit while all the states are still usable.
    changeState(StateType::NULL_STATE);
    for (const std::unique_ptr<IState>& state : mStates)
        state->dispose();
}

IState& StateMachine::stateOf(StateType id) const {
    const auto index = static_cast<std::size_t>(id);
    if (index >= mStates.size())
        Utils::logError(fmt::format("StateMachine has no state with ID {}", static_cast<int>(id)));
    return *mStates[index];
}

std::string StateMachine::nameOf(StateType id) const {
    const IState& state = stateOf(id);
    // typeid of a reference to a polymorphic class yields the concrete type, so the log names the
    // actual state.
    return Utils::typeName(typeid(state));
}

} // namespace runevale
