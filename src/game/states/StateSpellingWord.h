#pragma once

#include "framework/states/IState.h"

namespace runevale {

/// The battle waits while the player spells a word, or while the hero walks to the next obstacle.
class StateSpellingWord : public IState {
public:
    StateType enter() override;
    StateType update(double elapsed) override;
};

} // namespace runevale
