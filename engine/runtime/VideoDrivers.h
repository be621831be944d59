#pragma once

namespace engine {

/// Which of SDL's video drivers serves the game's window. Left to itself, SDL falls back on a driver that draws into
/// memory where no display can be reached, and the game would play on unseen; that driver serves only where
/// SDL_VIDEODRIVER names it, as for tests and benchmarks.
class VideoDrivers {
public:
    /// Starts SDL's video on a driver that shows windows, or on the one that SDL_VIDEODRIVER names. Raises an error
    /// that says which display it could not reach, or which named driver could not start and why.
    static void startForWindows();
};

} // namespace engine
