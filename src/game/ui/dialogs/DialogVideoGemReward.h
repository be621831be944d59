#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// Thanks the player for watching a video and shows the gems it paid.
class DialogVideoGemReward : public Control {
public:
    explicit DialogVideoGemReward(int numGems);
};

} // namespace runevale
