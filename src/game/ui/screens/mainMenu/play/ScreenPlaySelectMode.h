#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The choice between the story, endless and arena modes.
class ScreenPlaySelectMode : public ScreenBase {};

} // namespace runevale
