#pragma once

#include "tests/shells/trails/WindowStep.h"

#include <span>
#include <string>
#include <vector>

namespace runevale {

/// A place where the window stands that long is one where a player sees it.
inline constexpr std::chrono::milliseconds STANDING_TIME{10};
/// A window of the wrong size in the frame where it ends, which stands longer than this, is one that a player sees
/// drawn wrong rather than on its way.
inline constexpr std::chrono::milliseconds UNSIZED_IN_ITS_FRAME_AT_MOST{250};
/// The full screen that a window leaves, or a window of the screen's size that a manager has handed back from it and
/// not yet sized, which stands longer than this is one that a player sees stuck rather than on its way: as long as a
/// game that seems to hang.
inline constexpr std::chrono::milliseconds LEAVING_FULL_SCREEN_AT_MOST{2000};

/// A place where the window showed in a trail, with the milliseconds since the first step looked at when it came there
/// and when it left.
struct Stand {
    ScreenBox inside;
    long from, to;
    std::optional<ScreenBox> frame;
};

/// The places where the window stood at least `standing` in the trail from step `from` on, as the trail was at
/// `readAt`: where looks that long apart found it, give or take a look at either end, so that a look that a busy
/// machine held up never makes a passing place seem to stand.
std::vector<Stand> stands(std::span<const WindowStep> trail, std::size_t from, WindowStep::Clock::time_point readAt,
                          std::chrono::milliseconds standing = std::chrono::milliseconds{0});

/// Where a window is meant to end, and what a window manager may show it in on its way there.
struct Destination {
    ScreenBox inside;
    /// The frame that holds it there.
    std::optional<ScreenBox> frame;
    /// The full screen, where it leaves it or comes to it.
    std::optional<ScreenBox> fullScreen;
    /// Where a manager hands it back from full screen, where that is another place than the end.
    std::optional<ScreenBox> handedBackTo;
};

/// The places other than the destination and, where given, the full screen where the window stood for as long as a
/// player sees; the full screen within a pixel, as a manager that hands a window back puts its border around it first.
/// A window of the screen's size at the destination's corner, or at `handedBackTo`, has been moved there by a manager
/// that hands it back from full screen to the place that it had before, and not yet sized, which a busy manager may
/// leave for a while before it takes the move that the game asked for. Either counts as a stray once a step of it from
/// `from` on has stood for `LEAVING_FULL_SCREEN_AT_MOST`: a full screen that stands on from before is no such step, and
/// is judged by where the window ends. A window in the frame where it ends stands where
/// the player sees it stay, for a moment: a manager that moves and sizes a framed window puts the frame first and then
/// sizes what it holds, two steps that a busy machine can hold apart for some frames.
std::vector<Stand> strayPlaces(std::span<const WindowStep> trail, std::size_t from,
                               WindowStep::Clock::time_point readAt, const Destination& destination);

std::vector<std::string> describe(const std::vector<Stand>& all);

} // namespace runevale
