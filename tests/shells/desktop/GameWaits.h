#pragma once

#include "engine/runtime/WindowDriver.h"
#include "engine/runtime/WindowPlacement.h"

#include <chrono>

namespace runevale {

/// The game's own waits on a window manager, which the window tests wait past where the wait is the point, and never
/// bound what they time by: that is what `playerBounds` is for.
namespace gameWaits {

using namespace std::chrono_literals;

/// How long the game waits, from making its window, for a manager to say what frame it would give it.
inline constexpr auto FRAME_ANSWER_WAIT = engine::WindowPlacement::FRAME_ANSWER_WAIT;
/// How long after it shows, or is sized, a window is put right where a manager shows it elsewhere or frames it
/// otherwise.
inline constexpr auto SETTLING_TIME = engine::WindowPlacement::SETTLING_TIME;
/// How long a window leaving full screen counts the manager as still to hand it back, before it asks again.
inline constexpr auto HAND_BACK_GRACE = engine::WindowPlacement::HAND_BACK_GRACE;
/// How long after the game has asked for a size, or has heard that the window's size may change, it holds the display
/// to show each picture.
inline constexpr auto GATED_SHOWING_TIME = engine::WindowDriver::GATED_SHOWING_TIME;
} // namespace gameWaits

/// Bounds that are a player's rather than the game's, for what a test of real processes times: a wrong wait of the
/// game's fails them, where a bound made of the wait would move with it, and a machine that is merely busy does not.
/// How long a player waits in each case is measured by the benchmarks.
namespace playerBounds {

/// Past this, a window that a player waits for, or a black window that they wait in, is a game that seems to hang:
/// on a machine with two busy processes for each core, either was seen to take up to 0.8 s.
inline constexpr std::chrono::milliseconds SEEMS_TO_HANG{2000};
/// A start that a player tells from one where nothing is waited for, as slower by this much.
inline constexpr std::chrono::milliseconds NOTICEABLY_SLOWER{1000};
/// Past this, F11 that has not yet changed the window seems to have been ignored, even where the manager that was to
/// hand the window back is gone.
inline constexpr std::chrono::milliseconds F11_SEEMS_IGNORED{5000};
/// Past this after a launch or F11, a window that is still to get where it goes, or still goes from place to place,
/// is one that a player watches wander.
inline constexpr std::chrono::milliseconds SETTLED_WITHIN{3000};
/// A window that shows elsewhere than it stays and is put right within this, as a busy manager that is slow to take
/// the move does, was there for a glance: not long enough for a player to take it for where the window is.
inline constexpr std::chrono::milliseconds PUT_RIGHT_WITHIN{200};
} // namespace playerBounds

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNEVALE_SANITIZED 1
#endif
#endif
#ifdef RUNEVALE_SANITIZED
/// The game's own work, as against its waits on a manager, takes some times as long under the sanitizers: on a busy
/// machine a full-screen start's first picture was seen 200 to 611 ms after the window showed, against 47 to 249 ms
/// without them on an idle one.
inline constexpr int SANITIZED_SLOWDOWN = 3;
#else
inline constexpr int SANITIZED_SLOWDOWN = 1;
#endif

} // namespace runevale
