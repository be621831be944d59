#pragma once

#include <chrono>
#include <utility>

namespace runevale {

/// Times a piece of work for the log.
class Stopwatch {
public:
    /// The whole milliseconds since construction or the last lap.
    long long lap() {
        const Clock::time_point now = Clock::now();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - std::exchange(mStart, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point mStart = Clock::now();
};

} // namespace runevale
