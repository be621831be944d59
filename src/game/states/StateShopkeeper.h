#pragma once

#include "framework/states/IState.h"

namespace runevale {

/// The board rests while a shopkeeper speaks; the button under those words ends the stage.
class StateShopkeeper : public IState {
public:
    StateType enter() override;
    StateType update(double) override { return StateType::NO_CHANGE; }
};

} // namespace runevale
