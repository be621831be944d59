#pragma once

#include "framework/states/IState.h"

#include <memory>
#include <string>
#include <vector>

namespace runevale {

/// Holds the sixteen states of a battle, of which one is current. A change is carried out at once, together with any
/// that it leads to, and may be asked for from inside a state.
class StateMachine {
public:
    /// Starts idle.
    StateMachine();

    void changeState(StateType newState);
    void update(double elapsed);
    /// Leaves the current state and ends idle.
    void dispose();

    StateType currentStateId() const { return mCurrentStateId; }
    IState* currentState() const { return &stateOf(mCurrentStateId); }

private:
    IState& stateOf(StateType id) const;
    std::string nameOf(StateType id) const;

    std::vector<std::unique_ptr<IState>> mStates;
    StateType mCurrentStateId = StateType::NULL_STATE;
};

} // namespace runevale
