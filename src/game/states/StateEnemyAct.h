#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The enemy announces the skill it has chosen, uses it, and chooses the next.
class StateEnemyAct : public IState {
public:
    void reset() override;
    StateType enter() override;
    StateType update(double elapsed) override;

private:
    Countdown mTimer;
    bool mHasActed = false;
};

} // namespace runevale
