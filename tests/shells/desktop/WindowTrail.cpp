/*
 * Follows one window from a background thread and keeps a history of where it stood and what it
 * showed. The constructor opens a connection and starts follow(), which finds the window by class
 * and then, at each look, reads its box, its frame and a few lines of its pixels. The results are
 * stored under mMutex, and the accessors hand out copies under the same lock. Once started, the
 * thread alone uses the connection, until the destructor has joined it.
 */
#include "tests/shells/desktop/WindowTrail.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <stdexcept>

namespace runevale {
namespace {

/// None while the window does not show, or is gone.
std::optional<ScreenBox> shownInside(Display* display, Window window) {
    // The attributes place the window relative to its parent, which may be a manager's frame, so
    // its origin is translated to the root's coordinates.
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return ScreenBox{x, y, attributes.width, attributes.height};
}

/// The part of `box` on the screen, which may be none.
ScreenBox clip(const ScreenBox& box, const ScreenBox& screen) {
    const int left = std::max(box.x, screen.x), top = std::max(box.y, screen.y);
    // A window at x -10 and 100 wide keeps columns 0 to 89; one wholly past an edge would come out
    // negative and is held at 0.
    return {left, top, std::max(0, std::min(box.right(), screen.right()) - left),
            std::max(0, std::min(box.bottom(), screen.bottom()) - top)};
}

/// What the screen shows in a box of the root, in rows, as 0xRRGGBB.
std::vector<std::uint32_t> pixelsOf(Display* display, const ScreenBox& box) {
    std::vector<std::uint32_t> pixels;
    // XGetImage raises an X error for an empty box, which is what clip() leaves of a line off the
    // screen.
    if (box.width <= 0 || box.height <= 0)
        return pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), box.x, box.y, static_cast<unsigned>(box.width),
                              static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height));
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
}

} // namespace

WindowTrail::WindowTrail(const std::string& display, std::string className)
    : mClassName(std::move(className)), mDisplay(XOpenDisplay(display.c_str())) {
    if (!mDisplay)
        throw std::runtime_error("cannot reach the X server at " + display);
    mScreen = {0, 0, DisplayWidth(mDisplay, DefaultScreen(mDisplay)), DisplayHeight(mDisplay, DefaultScreen(mDisplay))};
    // Started last, as follow() uses the connection, the class name and mScreen.
    mThread = std::jthread([this](std::stop_token stop) { follow(stop); });
}

WindowTrail::~WindowTrail() {
    // Left to itself, the jthread would join only after this body, with its connection already
    // closed.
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

std::vector<WindowTrail::Picture> WindowTrail::pictures() const {
    const std::lock_guard lock(mMutex);
    return mPictures;
}

std::optional<ScreenBox> WindowTrail::frame() const {
    const std::lock_guard lock(mMutex);
    return mFrame;
}

// Steps are only ever appended, so a length taken earlier stays a valid index into a later
// steps().
std::size_t WindowTrail::length() const {
    const std::lock_guard lock(mMutex);
    return mSteps.size();
}

PictureProbe WindowTrail::probe(const ScreenBox& inside) const {
    using Line = PictureProbe::Line;
    const int middleRow = inside.height / 2, centreColumn = inside.width / 2;
    const struct {
        Line line;
        ScreenBox box;
    } lines[] = {
        {Line::Top, {inside.x, inside.y, inside.width, 1}},
        {Line::Middle, {inside.x, inside.y + middleRow, inside.width, 1}},
        {Line::Bottom, {inside.x, inside.bottom() - 1, inside.width, 1}},
        {Line::Left, {inside.x, inside.y, 1, inside.height}},
        {Line::Centre, {inside.x + centreColumn, inside.y, 1, inside.height}},
        {Line::Right, {inside.right() - 1, inside.y, 1, inside.height}},
    };
    PictureProbe probe{.inside = inside};
    // All at one moment: a picture that the game puts on the screen meanwhile would show in some of the lines only,
    // as no picture that ever stood there.
    XGrabServer(mDisplay);
    for (const auto& [line, box] : lines)
        probe.lines[static_cast<std::size_t>(line)] = readLine(pixelsOf(mDisplay, clip(box, mScreen)));
    XUngrabServer(mDisplay);
    // The ungrab waits in Xlib's buffer until flushed, and other clients are held up until the
    // server gets it.
    XFlush(mDisplay);
    return probe;
}

void WindowTrail::follow(std::stop_token stop) {
    std::optional<Window> window;
    // The due time moves by a fixed interval, so the time that a look takes does not add to the
    // spacing.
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
        std::optional<PictureProbe> picture = inside ? std::optional(probe(*inside)) : std::nullopt;
        // Lines read while the window moved or changed size are of no one place.
        if (picture && shownInside(mDisplay, *window) != inside)
            picture.reset();
        // Locked only after the requests to the server, so that readers do not wait for those.
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(mMutex);
        mFrame = frame;
        // Hiding is a step too, with no inside. Looks at boxes A, A, B give two steps, the first
        // with lastSeen from the second look; a change of frame alone adds none.
        if (mSteps.empty() || mSteps.back().inside != inside)
            mSteps.push_back({now, now, inside, frame});
        else
            mSteps.back().lastSeen = now;
        // Compared with the last one kept, so a picture that comes back is kept again, and so is
        // one that only moved, as the probe holds its box.
        if (picture && (mPictures.empty() || mPictures.back().probe != *picture))
            mPictures.push_back({now, *picture});
    }
}

} // namespace runevale
