#pragma once

namespace runevale {

/// A wait of a battle state.
class Countdown {
public:
    void start(double seconds) { mSecondsLeft = seconds; }
    /// Returns whether more than the whole wait has passed.
    bool passes(double elapsed) { return (mSecondsLeft -= elapsed) < 0; }
    /// Returns whether at least the whole wait has passed.
    bool reaches(double elapsed) { return (mSecondsLeft -= elapsed) <= 0; }

private:
    double mSecondsLeft = 0;
};

} // namespace runevale
