#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The board refills after a word or a swap, its end-of-turn rules run, and the turn passes to the obstacle.
class StateReplaceTiles : public IState {
public:
    StateType enter() override;
    StateType update(double elapsed) override;

private:
    Countdown mTimer;
    StateType mNextState = StateType::NO_CHANGE;
};

} // namespace runevale
