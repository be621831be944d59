#pragma once

#include "framework/states/IState.h"

namespace runevale {

/// Nothing happens: the machine starts and ends here.
class StateNull : public IState {
public:
    StateType enter() override { return StateType::NO_CHANGE; }
    StateType update(double) override { return StateType::NO_CHANGE; }
};

} // namespace runevale
