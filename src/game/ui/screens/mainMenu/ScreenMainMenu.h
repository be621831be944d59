#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The title screen.
class ScreenMainMenu : public ScreenBase {};

} // namespace runevale
