#pragma once

#include "tests/support/engine/TemporaryDirectory.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/types.h>

namespace engine {

/// A program from the benchmark's own folder, started with a new empty profile and watched from outside.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& program);
    ~ChildProcess();

    /// Reads its error output up to a line that holds `text`, and returns the seconds since it was started.
    double waitForLine(std::string_view text);
    double peakMegabytes() const { return megabytesOf(mProcess, "VmHWM:"); }

    /// One of the memory figures in the kernel's status of a process.
    static double megabytesOf(pid_t process, std::string_view figure);

private:
    TemporaryDirectory mDataHome;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    pid_t mProcess = 0;
    std::FILE* mErrorOutput = nullptr;
};

} // namespace engine
