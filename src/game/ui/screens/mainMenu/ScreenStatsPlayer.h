#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The slot's statistics and best words.
class ScreenStatsPlayer : public ScreenBase {};

} // namespace runevale
