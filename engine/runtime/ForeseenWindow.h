#pragma once

#include "engine/runtime/WindowFrame.h"

#include <optional>

namespace engine {

/// How a program's window is to open, as the stored settings or the device foretell it: so that it shows from its first
/// frame in the mode, at the size and at the place where it stays.
struct ForeseenWindow {
    /// Its inside, or the one that it returns to from full screen.
    Size size;
    bool fullscreen = false;
    /// The frame that it had when the program last ran, for a window manager that does not say what frame it gives
    /// before the window shows.
    std::optional<WindowFrame> frame;

    bool operator==(const ForeseenWindow&) const = default;
};

} // namespace engine
