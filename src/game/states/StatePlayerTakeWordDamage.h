#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The spike and poison tiles of the word just played hurt the hero.
class StatePlayerTakeWordDamage : public IState {
public:
    void reset() override;
    StateType enter() override { return StateType::NO_CHANGE; }
    StateType update(double elapsed) override;

private:
    Countdown mTimer;
    /// `NO_CHANGE` until the damage has been taken.
    StateType mNextState = StateType::NO_CHANGE;
};

} // namespace runevale
