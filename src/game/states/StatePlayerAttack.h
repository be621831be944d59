#pragma once

#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

/// The hero strikes the current obstacle with the submitted word, and the word's crystals take effect.
class StatePlayerAttack : public IState {
public:
    /// What a word of this length adds to the chance of the next crystal, in percent.
    static double crystalBonusForLength(int numLetters);

    void reset() override;
    StateType enter() override;
    StateType update(double elapsed) override;

    void executePlayerAction();

private:
    Countdown mTimer;
    /// Chosen by the action, and `NO_CHANGE` until then.
    StateType mNextState = StateType::NO_CHANGE;
};

} // namespace runevale
