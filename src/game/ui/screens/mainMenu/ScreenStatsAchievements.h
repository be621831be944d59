#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The list of achievements.
class ScreenStatsAchievements : public ScreenBase {};

} // namespace runevale
