#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The hero runs in from beyond the left edge.
class StatePlayerEntrance : public IState {
public:
    void reset() override;
    StateType enter() override;
    StateType update(double elapsed) override;

private:
    Countdown mTimer;
};

} // namespace runevale
