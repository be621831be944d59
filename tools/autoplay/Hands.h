#pragma once

#include "tests/support/game/GameDriver.h"

namespace runevale {

/// A driver that copes with whatever hint, comic or reward comes up between two taps.
class Hands : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Reads and closes everything that asks for it, until the screen has been quiet for a moment.
    void settle();
    /// Each of these settles after its tap.
    void choose(std::string_view name);
    void chooseToken(std::string_view token);
    /// The game's own time since the launch.
    double seconds() { return host().elapsedMilliseconds / 1000; }

private:
    bool closeWhatShows();
};

} // namespace runevale
