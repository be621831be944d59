#pragma once

#include "tests/shells/desktop/VirtualScreen.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace runevale {

/// Where the window of one class has stood, as the X server has it: looked at every 2 ms from a thread and a connection
/// of its own, so that neither the test's own waits nor the game's frames leave a gap in it. A place that stands for
/// 10 ms is in it, as a player would see it.
class WindowTrail {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds LOOK_INTERVAL{2};

    /// Where the window's inside stood from a moment on, until the next step; none while it did not show.
    struct Step {
        Clock::time_point at;
        /// The last look that found it there. A look that comes late, on a busy machine, makes a place seem to stand
        /// longer than it did from `at` to the next step, but never from one look to another.
        Clock::time_point lastSeen;
        std::optional<ScreenBox> inside;
        /// The box of the frame that held it at the step's first look (the window's own where nothing frames it).
        std::optional<ScreenBox> frame;
    };

    /// Starts looking for the window on the X server of that name.
    WindowTrail(const std::string& display, std::string className);
    WindowTrail(const WindowTrail&) = delete;
    WindowTrail& operator=(const WindowTrail&) = delete;
    ~WindowTrail();

    /// Once the window exists, shown or not.
    std::optional<VirtualScreen::WindowId> window() const;
    /// When it was first found, shown or not.
    std::optional<Clock::time_point> foundAt() const;
    std::vector<Step> steps() const;
    /// The box of the window's frame at the latest look.
    std::optional<ScreenBox> frame() const;
    /// How many steps it has, as a mark from which to look at it later.
    std::size_t length() const;

private:
    void follow(std::stop_token stop);

    std::string mClassName;
    _XDisplay* mDisplay = nullptr;
    mutable std::mutex mMutex;
    std::optional<VirtualScreen::WindowId> mWindow;
    std::optional<Clock::time_point> mFoundAt;
    std::vector<Step> mSteps;
    std::optional<ScreenBox> mFrame;
    std::jthread mThread;
};

} // namespace runevale
