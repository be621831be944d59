#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {

/// What the game asks its window to be.
struct WindowMode {
    bool fullscreen = false;
    /// Out of full screen: the size of the window's inside, fitted to the room that the monitor has for it and centred
    /// with its frame; none for the size and the place that it had before full screen.
    std::optional<Size> size;
};

} // namespace engine
