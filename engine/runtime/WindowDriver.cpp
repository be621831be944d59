#include "engine/runtime/WindowDriver.h"

#include "engine/runtime/WindowSystem.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using namespace std::chrono_literals;

// The display tells the loop of a new size in the events that it has sent by then.
constexpr auto CATCH_UP_TIME = 20ms;
constexpr auto FRAME_TIME = std::chrono::nanoseconds(1s) / 60;
// How long a game out of focus sleeps before it looks again whether it runs.
constexpr auto INACTIVE_TIME = 100ms;

} // namespace

WindowDriver::WindowDriver(WindowSystem& system, Loop& loop, const std::optional<ForeseenWindow>& foreseen)
    : mSystem(system), mLoop(loop), mPlacement(system, foreseen, loop.now()) {}

void WindowDriver::show() {
    // Drawn once while hidden, so that the pictures of the first frame are decoded and on the GPU by the time that it
    // shows, and the first picture that it shows comes at once.
    mLoop.paint();
    // A manager that has not said by now what frame it gives may never say: the window shows in the frame guessed or
    // remembered, and is put right as it settles.
    while (!mPlacement.mayShow(mLoop.now()))
        mLoop.sleepUntil(mLoop.now() + WindowPlacement::WATCH_INTERVAL);
    mPlacement.show(mLoop.now());
    mPlacement.noteShown(mLoop.now());
    gateShowing();
    // Put right before the first picture, which may take a frame, where the manager has shown it elsewhere.
    mWindowChanged = true;
    follow();
    paint();
    mLastStep = mFrameDue = mLoop.now();
}

void WindowDriver::frame(const std::function<void(Clock::duration)>& step) {
    mLoop.handleEvents();
    mLoop.keepUp();
    follow();
    if (!mLoop.isActive()) {
        // The game stands still, drawn once as it stops, and again only where the window needs it.
        if (std::exchange(mWasActive, false))
            paint();
        waitUntil(mLoop.now() + INACTIVE_TIME);
        mLastStep = mFrameDue = mLoop.now();
        return;
    }
    mWasActive = true;
    const Clock::time_point now = mLoop.now();
    step(now - std::exchange(mLastStep, now));
    paint();
    mFrameDue = std::max(mFrameDue + FRAME_TIME, mLoop.now());
    waitUntil(mFrameDue);
}

void WindowDriver::hear(WindowNews news) {
    switch (news) {
    case WindowNews::Moved: mWindowChanged = true; break;
    case WindowNews::Resized:
        mWindowChanged = mPictureDue = true;
        gateShowing();
        break;
    case WindowNews::Managed:
        mWindowChanged = true;
        gateShowing();
        break;
    case WindowNews::Exposed: mPictureDue = true; break;
    case WindowNews::Unplaced: break;
    }
}

void WindowDriver::gateShowing() {
    mGatedUntil = std::max(mGatedUntil, mLoop.now() + GATED_SHOWING_TIME);
}

void WindowDriver::follow() {
    const Clock::time_point now = mLoop.now();
    if (!std::exchange(mWindowChanged, false) && !(mNextLook && now >= *mNextLook))
        return;
    mPlacement.follow(now);
    mNextLook = mPlacement.nextLook(now);
}

void WindowDriver::waitUntil(Clock::time_point due) {
    for (Clock::time_point now = mLoop.now(); now < due; now = mLoop.now()) {
        const Clock::time_point until = std::min(due, mNextLook.value_or(due));
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        if (wait.count() < 1)
            mLoop.sleepUntil(until);
        else
            mLoop.waitForNews(wait);
        mLoop.handleEvents();
        if (mLoop.lost())
            return;
        follow();
        if (mPictureDue)
            paint();
    }
}

void WindowDriver::paint() {
    // The loop hears of a new size only some events after the server has it: drawn meanwhile, the picture would be
    // laid out for the old size and cut to it.
    const Rect inside = mSystem.inside();
    for (const auto until = mLoop.now() + CATCH_UP_TIME;;
         mLoop.sleepUntil(mLoop.now() + WindowPlacement::WATCH_INTERVAL)) {
        mLoop.pumpEvents();
        const Size heard = mLoop.heardSize();
        if ((heard.width == inside.width && heard.height == inside.height) || mLoop.now() >= until)
            break;
    }
    // Drawn again at once for the size that the window has now.
    mPictureDue = !mLoop.paint();
}

bool WindowDriver::showPicture(Size drawnFor, const std::function<void()>& show) {
    if (mLoop.now() >= mGatedUntil) {
        show();
        return true;
    }
    mLoop.finishDrawing();
    return mSystem.showIfSized(drawnFor, show);
}

void WindowDriver::setMode(const WindowMode& mode) {
    if (mode.fullscreen || !mode.size) {
        prepareForNewSize(mode.fullscreen != mPlacement.isFullscreen());
        mPlacement.setFullscreen(mode.fullscreen, mLoop.now());
    } else {
        const Rect inside = mSystem.inside();
        const Rect place = mPlacement.placeOf(*mode.size);
        prepareForNewSize(mPlacement.isFullscreen() || place.width != inside.width || place.height != inside.height);
        // Fitted again to the room by the frame that the window is known to have by then.
        mPlacement.resize(*mode.size, mLoop.now());
    }
    awaitManager();
    mNextLook = mPlacement.nextLook(mLoop.now());
}

void WindowDriver::prepareForNewSize(bool changesSize) {
    gateShowing();
    if (changesSize)
        mLoop.showBlack();
}

void WindowDriver::awaitManager() {
    // A manager does what it is asked within a few milliseconds: a window handed back from full screen at the place
    // where it stood before is moved on from there at once, not once the frame in hand has been drawn, and a window put
    // in full screen has its next picture drawn for it. A busy manager is waited for in the loop.
    const auto until = mLoop.now() + WindowPlacement::CHOICE_TAKEN_WAIT;
    while (mPlacement.awaitsManager(mLoop.now()) && mLoop.now() < until) {
        mLoop.sleepUntil(mLoop.now() + WindowPlacement::WATCH_INTERVAL);
        mLoop.pumpEvents();
        mPlacement.follow(mLoop.now());
    }
}

} // namespace engine
