#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// Sound, music and window settings.
class ScreenOptions : public ScreenBase {};

} // namespace runevale
