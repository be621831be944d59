#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The end of every battle that is not left early. It settles the star at once, lets a winner pose, and then banks the
/// rewards and queues the popups that lead to the results.
class StateGameOver : public IState {
public:
    void reset() override { mTimer.start(0); }
    StateType enter() override;
    StateType update(double elapsed) override;

private:
    Countdown mTimer;
};

} // namespace runevale
