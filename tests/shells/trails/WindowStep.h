#pragma once

#include "tests/shells/trails/ScreenBox.h"

#include <chrono>
#include <optional>

namespace runevale {

/// How often a window's trail looks at it.
inline constexpr std::chrono::milliseconds LOOK_INTERVAL{2};

/// Where a window's inside stood from a moment on, as its trail found it, until the next step; none while it did not
/// show.
struct WindowStep {
    using Clock = std::chrono::steady_clock;

    Clock::time_point at;
    /// The last look that found it there. A look that comes late, on a busy machine, makes a place seem to stand longer
    /// than it did from `at` to the next step, but never from one look to another.
    Clock::time_point lastSeen;
    std::optional<ScreenBox> inside;
    /// The box of the frame that held it at the step's first look (the window's own where nothing frames it).
    std::optional<ScreenBox> frame;
};

} // namespace runevale
