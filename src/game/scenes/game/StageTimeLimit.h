#pragma once

#include "Common.h"

namespace runevale {

class CmpGameHud;

/// The countdown of a battle for the time-limit star, which flashes and ticks ever louder as it runs out.
class StageTimeLimit {
public:
    void start(int seconds);
    void stop() { mRunning = false; }
    /// Returns whether a second has just ended with no time left. The count goes on below zero until it is stopped.
    bool update(double elapsed, CmpGameHud& hud);

    bool isRunning() const { return mRunning; }
    int remainingSeconds() const { return mTimeRemainingS; }

private:
    void warn(CmpGameHud& hud);

    bool mRunning = false;
    int mTimeRemainingS = 0;
    /// What is left of the current second.
    double mDecrementTimeRemainingS = 1;
    bool mTimeIsRed = false;
};

} // namespace runevale
