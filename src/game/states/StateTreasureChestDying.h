#pragma once

#include "engine/core/Owner.h"
#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// A chest whose guesses ran out breaks, and the hero walks on.
class StateTreasureChestDying : public IState {
public:
    void reset() override;
    StateType enter() override;
    StateType update(double elapsed) override;
    void exit() override;

private:
    void chestBrokenCB();

    bool mFinishedDying = false;
    Countdown mTimer;
    /// Owns the callback of one chest.
    Owner mVisit;
};

} // namespace runevale
