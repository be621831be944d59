/*
 * Declares a state whose countdown stands between the hero's fall and the end of the battle.
 */
#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The hero falls.
class StatePlayerDeath : public IState {
public:
    void reset() override;
    StateType enter() override;
    StateType update(double elapsed) override;

private:
    Countdown mTimer;
};

} // namespace runevale
