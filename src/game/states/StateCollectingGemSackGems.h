#pragma once

#include "framework/states/IState.h"

namespace runevale {

/// The hero walks on through the gems of the emptied sack; the last of them finishes the stage.
class StateCollectingGemSackGems : public IState {
public:
    StateType enter() override;
    StateType update(double elapsed) override;
};

} // namespace runevale
