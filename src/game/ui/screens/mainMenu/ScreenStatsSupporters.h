#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The list of the game's supporters.
class ScreenStatsSupporters : public ScreenBase {};

} // namespace runevale
