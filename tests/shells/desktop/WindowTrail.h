#pragma once

#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/trails/PictureProbe.h"
#include "tests/shells/trails/WindowStep.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace runevale {

/// Where the window of one class has stood, and what it showed, as the X server has it: looked at every 2 ms from a
/// thread and a connection of its own, so that neither the test's own waits nor the game's frames leave a gap in it. A
/// place that stands for 10 ms is in it, as a player would see it, and so is every picture that the server showed in
/// the window for as long as a look.
class WindowTrail {
public:
    using Clock = std::chrono::steady_clock;
    using Step = WindowStep;

    /// What the window showed from a moment on, until the next picture, as a few lines of its pixels tell.
    struct Picture {
        Clock::time_point at;
        PictureProbe probe;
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
    /// Those from the first look at which it showed.
    std::vector<Picture> pictures() const;
    /// The box of the window's frame at the latest look.
    std::optional<ScreenBox> frame() const;
    /// How many steps it has, as a mark from which to look at it later.
    std::size_t length() const;

private:
    void follow(std::stop_token stop);
    /// Reads what the screen shows along the lines of the probe in the window's inside, as far as it lies on the
    /// screen.
    PictureProbe probe(const ScreenBox& inside) const;

    std::string mClassName;
    _XDisplay* mDisplay = nullptr;
    ScreenBox mScreen;
    mutable std::mutex mMutex;
    std::optional<VirtualScreen::WindowId> mWindow;
    std::optional<Clock::time_point> mFoundAt;
    std::vector<Step> mSteps;
    std::vector<Picture> mPictures;
    std::optional<ScreenBox> mFrame;
    std::jthread mThread;
};

} // namespace runevale
