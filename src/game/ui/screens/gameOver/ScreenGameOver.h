#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The results of a battle.
class ScreenGameOver : public ScreenBase {};

} // namespace runevale
