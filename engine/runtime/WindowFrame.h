#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {

/// The title bar and borders that the window manager puts around a window's inside, and so the room that a window has
/// on a monitor. In the units of `Host::setWindowMode`.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;

    bool operator==(const WindowFrame&) const = default;

    /// The frame as reported. Where none has been yet, as while the game starts full screen, a usual title bar and
    /// borders. A border reported as 0 is none: the window has no frame, or draws its own title bar.
    static WindowFrame orUsual(const std::optional<WindowFrame>& reported);
    /// The largest inside of a window that `usable`, the monitor less its panels, shows whole in that frame.
    static Size room(Size usable, const std::optional<WindowFrame>& reported);
    /// `wanted` where `room` has it, and otherwise the largest inside of its shape that the room has, in whole units.
    static Size fitted(Size wanted, Size room);
};

} // namespace engine
