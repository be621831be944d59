#pragma once

#include "Common.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace runevale {

/// Animations by the names that obstacles play them under.
using AnimationTable = std::map<std::string, Ref<Animation>>;

/// Builds, from the obstacle atlas, every animation that an obstacle of each kind may have to play.
namespace ObstacleAnimations {

AnimationTable forEnemies();
AnimationTable forTreasureChests();
AnimationTable forMerchants();
AnimationTable forGemSacks();
AnimationTable forShopkeepers();

} // namespace ObstacleAnimations

} // namespace runevale
