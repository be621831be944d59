#pragma once

#include "engine/display/Juggler.h"

namespace engine {

/// The one clock that all armatures share. It stands still unless whoever shows them calls its `advanceTime`.
Juggler& worldClock();

} // namespace engine
