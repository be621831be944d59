#pragma once

#include "framework/states/IState.h"

namespace runevale {

/// A dead enemy gives its rewards and the hero walks on. It is left as soon as it is entered.
class StateEnemyDeath : public IState {
public:
    StateType enter() override;
    StateType update(double) override { return StateType::NO_CHANGE; }
};

} // namespace runevale
