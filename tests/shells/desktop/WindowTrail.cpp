#include "tests/shells/desktop/WindowTrail.h"

#include <X11/Xlib.h>
#include <stdexcept>

namespace runevale {
namespace {

/// None while the window does not show, or is gone.
std::optional<ScreenBox> shownInside(Display* display, Window window) {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return ScreenBox{x, y, attributes.width, attributes.height};
}

} // namespace

WindowTrail::WindowTrail(const std::string& display, std::string className)
    : mClassName(std::move(className)), mDisplay(XOpenDisplay(display.c_str())) {
    if (!mDisplay)
        throw std::runtime_error("cannot reach the X server at " + display);
    mThread = std::jthread([this](std::stop_token stop) { follow(stop); });
}

WindowTrail::~WindowTrail() {
    mThread.request_stop();
    mThread.join();
    XCloseDisplay(mDisplay);
}

std::optional<VirtualScreen::WindowId> WindowTrail::window() const {
    const std::lock_guard lock(mMutex);
    return mWindow;
}

std::optional<WindowTrail::Clock::time_point> WindowTrail::foundAt() const {
    const std::lock_guard lock(mMutex);
    return mFoundAt;
}

std::vector<WindowTrail::Step> WindowTrail::steps() const {
    const std::lock_guard lock(mMutex);
    return mSteps;
}

std::optional<ScreenBox> WindowTrail::frame() const {
    const std::lock_guard lock(mMutex);
    return mFrame;
}

std::size_t WindowTrail::length() const {
    const std::lock_guard lock(mMutex);
    return mSteps.size();
}

void WindowTrail::follow(std::stop_token stop) {
    std::optional<Window> window;
    for (auto due = Clock::now(); !stop.stop_requested(); std::this_thread::sleep_until(due += LOOK_INTERVAL)) {
        if (!window && (window = findWindowBelow(mDisplay, DefaultRootWindow(mDisplay), mClassName, false))) {
            const std::lock_guard lock(mMutex);
            mWindow = *window;
            mFoundAt = Clock::now();
        }
        if (!window)
            continue;
        const std::optional<ScreenBox> inside = shownInside(mDisplay, *window);
        const std::optional<ScreenBox> frame = inside ? topLevelBox(mDisplay, *window) : std::nullopt;
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(mMutex);
        mFrame = frame;
        if (mSteps.empty() || mSteps.back().inside != inside)
            mSteps.push_back({now, now, inside, frame});
        else
            mSteps.back().lastSeen = now;
    }
}

} // namespace runevale
