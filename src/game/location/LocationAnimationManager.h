#pragma once

#include "Common.h"

namespace runevale {

/// The effect clips that play over the hero and the obstacles.
class LocationAnimationManager {
public:
    void playPlayerShieldAnimation();
    void stopPlayerShieldAnimation();
};

} // namespace runevale
