#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The map on which a stage is chosen.
class ScreenPlayStoryMap : public ScreenBase {};

} // namespace runevale
