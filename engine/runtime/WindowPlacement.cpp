#include "engine/runtime/WindowPlacement.h"

#include "engine/runtime/WindowSystem.h"

#include <cmath>

namespace engine {

namespace {

template <class... Handlers>
struct Visit : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Visit(Handlers...) -> Visit<Handlers...>;

} // namespace

WindowPlacement::WindowPlacement(WindowSystem& system, const std::optional<ForeseenWindow>& foreseen,
                                 Clock::time_point now)
    : mSystem(system), mState(Opening{}) {
    if (!foreseen)
        return;
    mFrame = foreseen->frame;
    mWindowedSize = foreseen->size;
    Opening opening{.wanted = foreseen->size, .fullscreen = foreseen->fullscreen};
    switch (mSystem.askFrame()) {
    case WindowSystem::FrameForecast::Unframed: mFrame = WindowFrame{}; break;
    case WindowSystem::FrameForecast::Asked: opening.askedAt = now; break;
    case WindowSystem::FrameForecast::Unknown: break;
    }
    // Standing while hidden where its frame leaves it whole and centred, it is moved as it shows only where the manager
    // has told another frame by then; and in full screen, that is where the manager hands it back.
    mSystem.moveInside(placeOf(foreseen->size));
    mState = opening;
}

bool WindowPlacement::mayShow(Clock::time_point now) const {
    const Opening* opening = std::get_if<Opening>(&mState);
    return !opening || !opening->askedAt || mSystem.frame() || now - *opening->askedAt >= FRAME_ANSWER_WAIT;
}

void WindowPlacement::show(Clock::time_point now) {
    Opening opening = std::get<Opening>(mState);
    hearFrame(now);
    if (!opening.wanted && opening.fullscreen) {
        const Rect inside = mSystem.inside();
        opening.wanted = Size{inside.width, inside.height};
    }
    if (!opening.wanted) {
        mState = Standing{};
    } else if (!opening.fullscreen) {
        settleAt(*opening.wanted, now);
    } else if (mSystem.offersFullscreen()) {
        // Where the manager hands it back, by the frame that the manager has told by now; a frame foretold for a
        // window that shows in full screen is not its own, and some managers would leave it standing around it.
        mSystem.moveInside(placeOf(*opening.wanted));
        mSystem.forgetForetoldFrame();
        mSystem.enterFullscreenFromTheStart();
        mState = Fullscreen{};
    } else {
        // Asked only now, as the manager that answered what frame it gives may have gone since.
        fillMonitor(placeOf(*opening.wanted));
    }
    mSystem.show();
    if (std::holds_alternative<FillingMonitor>(mState))
        mSystem.raise();
}

void WindowPlacement::noteShown(Clock::time_point now) {
    // A manager that is busy shows the window only when it is free again. One that shows a new window where it likes,
    // rather than where the window asked to go while hidden, has refused no move yet.
    if (Settling* settling = std::get_if<Settling>(&mState)) {
        settling->until = now + SETTLING_TIME;
        settling->asked.reset();
        settling->movedBy.reset();
    }
}

void WindowPlacement::follow(Clock::time_point now) {
    std::visit(Visit{[&](Settling& settling) { settle(settling, now); },
                     [&](HandingBack& handingBack) { finishHandingBack(handingBack, now); },
                     [&](const Standing&) { hearFrame(now); },
                     // A manager that stops for good leaves the window as it was, at a size of its own, and no
                     // longer keeps it over the panels.
                     [&](const Fullscreen&) {
                         if (mSystem.offersFullscreen())
                             return;
                         fillMonitor(mWindowedSize ? placeOf(*mWindowedSize) : mSystem.inside());
                         mSystem.raise();
                     },
                     [](const auto&) {}},
               mState);
}

std::optional<WindowPlacement::Clock::time_point> WindowPlacement::nextLook(Clock::time_point now) const {
    if (std::holds_alternative<Settling>(mState) || std::holds_alternative<HandingBack>(mState))
        return now + WATCH_INTERVAL;
    if (const Opening* opening = std::get_if<Opening>(&mState); opening && opening->askedAt)
        return *opening->askedAt + FRAME_ANSWER_WAIT;
    return std::nullopt;
}

void WindowPlacement::settle(Settling& settling, Clock::time_point now) {
    if (now > settling.until) {
        const std::optional<Clock::time_point> frameDueBy = settling.frameDueBy;
        mState = Standing{};
        hearFrame(now, frameDueBy);
        return;
    }
    if (hearFrame(now, settling.frameDueBy))
        settling.frameDueBy.reset();
    const Rect place = placeOf(settling.wanted);
    // A manager that will not have it there keeps it where it wants it.
    if (mSystem.inside() != place && settling.asked != place) {
        settling.asked = place;
        settling.movedBy = now + MOVE_TAKEN_GRACE;
        mSystem.moveInside(place);
    }
}

void WindowPlacement::finishHandingBack(HandingBack& handingBack, Clock::time_point now) {
    // A manager that has stopped meanwhile will never hand it back.
    if (fillsMonitor() && mSystem.offersFullscreen()) {
        if (now < handingBack.until)
            return;
        // One that still keeps it in full screen may have missed the ask, which it takes a second time.
        if (!handingBack.askedAgain) {
            handingBack.askedAgain = true;
            handingBack.until = now + HAND_BACK_GRACE;
            mSystem.leaveFullscreenFor(handingBack.wanted ? std::optional(placeOf(*handingBack.wanted)) : std::nullopt);
            return;
        }
    }
    if (!handingBack.wanted) {
        mState = Standing{};
        return;
    }
    // At the place where it stood before, unless the manager has taken the move asked with the leaving already. Where
    // no manager has handed it back, as one that has stopped meanwhile, no frame is to come back around it.
    mSystem.unmaximise();
    settleAt(*handingBack.wanted, now, mSystem.offersFullscreen());
}

bool WindowPlacement::hearFrame(Clock::time_point now, std::optional<Clock::time_point> notYetBackUntil) {
    // A manager that hands a window back from full screen frames it again only some events later, and meanwhile tells
    // a frame of none.
    const std::optional<WindowFrame> told = mSystem.frame();
    if (!told || (*told == WindowFrame{} && notYetBackUntil && now < *notYetBackUntil))
        return false;
    mFrame = told;
    return true;
}

void WindowPlacement::settleAt(Size wanted, Clock::time_point now, bool fromFullscreen) {
    std::optional<Clock::time_point> frameDueBy;
    if (fromFullscreen)
        frameDueBy = now + FRAMED_AGAIN_GRACE;
    if (hearFrame(now, frameDueBy))
        frameDueBy.reset();
    const Rect place = placeOf(wanted);
    const bool elsewhere = mSystem.inside() != place;
    mState = Settling{.wanted = wanted,
                      .until = now + SETTLING_TIME,
                      .asked = elsewhere ? std::optional(place) : std::nullopt,
                      .movedBy = elsewhere ? std::optional(now + MOVE_TAKEN_GRACE) : std::nullopt,
                      .frameDueBy = frameDueBy};
    if (elsewhere)
        mSystem.moveInside(place);
}

void WindowPlacement::resize(Size wanted, Clock::time_point now) {
    mWindowedSize = wanted;
    std::visit(Visit{[&](const FillingMonitor&) {
                         // Centred again by the frame that it is known now to have, which a window that filled the
                         // monitor from its first frame could only guess.
                         hearFrame(now);
                         settleAt(wanted, now, false);
                     },
                     [&](const Fullscreen&) {
                         // Asked for its new place with the leaving itself: a manager that has handed a window back to
                         // where it stood before takes a move only some tens of milliseconds later.
                         mSystem.leaveFullscreenFor(placeOf(wanted));
                         mState = HandingBack{.wanted = wanted, .until = now + HAND_BACK_GRACE};
                     },
                     [&](HandingBack& handingBack) { handingBack.wanted = wanted; },
                     [&](Opening& opening) {
                         opening.wanted = wanted;
                         opening.fullscreen = false;
                         mSystem.moveInside(placeOf(wanted));
                     },
                     [&](const auto&) {
                         mSystem.unmaximise();
                         settleAt(wanted, now, false);
                     }},
               mState);
}

void WindowPlacement::setFullscreen(bool fullscreen, Clock::time_point now) {
    if (Opening* opening = std::get_if<Opening>(&mState)) {
        opening->fullscreen = fullscreen;
        return;
    }
    if (fullscreen == isFullscreen()) {
        // Over whatever has come above it since it filled the monitor, as a manager would put it.
        if (fullscreen && std::holds_alternative<FillingMonitor>(mState))
            mSystem.raise();
        return;
    }
    if (!fullscreen) {
        if (const FillingMonitor* filling = std::get_if<FillingMonitor>(&mState))
            return resize({filling->from.width, filling->from.height}, now);
        // Asked for its place: a window shown in full screen from the start may have the monitor's size to go back to.
        if (mWindowedSize)
            return resize(*mWindowedSize, now);
        mSystem.leaveFullscreenFor(std::nullopt);
        mState = HandingBack{.until = now + HAND_BACK_GRACE};
        return;
    }
    // Full screen is the window manager's to grant, and where none runs nobody would: the window would stay as it was
    // while the game drew a picture of the monitor's size into it.
    if (!mSystem.offersFullscreen()) {
        fillMonitor(mSystem.inside());
        mSystem.raise();
        return;
    }
    mSystem.enterFullscreen();
    mState = Fullscreen{.grantedBy = now + FULLSCREEN_GRANTED_GRACE};
}

void WindowPlacement::fillMonitor(const Rect& from) {
    mSystem.moveInside(mSystem.monitorBounds());
    mState = FillingMonitor{.from = from};
}

bool WindowPlacement::isFullscreen() const {
    const Opening* opening = std::get_if<Opening>(&mState);
    return (opening && opening->fullscreen) || std::holds_alternative<Fullscreen>(mState) ||
           std::holds_alternative<FillingMonitor>(mState);
}

bool WindowPlacement::awaitsManager(Clock::time_point now) const {
    const Settling* settling = std::get_if<Settling>(&mState);
    const Fullscreen* fullscreen = std::get_if<Fullscreen>(&mState);
    const auto before = [now](const std::optional<Clock::time_point>& due) { return due && now < *due; };
    return std::holds_alternative<HandingBack>(mState) || (settling && before(settling->frameDueBy)) ||
           (settling && before(settling->movedBy) && mSystem.inside() != settling->asked) ||
           (fullscreen && fullscreen->grantedBy && now < *fullscreen->grantedBy && !fillsMonitor());
}

bool WindowPlacement::fillsMonitor() const {
    const Rect inside = mSystem.inside();
    const Rect monitor = mSystem.monitorBounds();
    return inside.width == monitor.width && inside.height == monitor.height;
}

Size WindowPlacement::room() const {
    const Rect usable = mSystem.usableBounds();
    return WindowFrame::room({usable.width, usable.height}, mFrame);
}

Rect WindowPlacement::placeOf(Size wanted) const {
    const Size size = WindowFrame::fitted(wanted, room());
    const WindowFrame frame = WindowFrame::orUsual(mFrame);
    const Rect usable = mSystem.usableBounds();
    const int outerWidth = static_cast<int>(size.width) + frame.left + frame.right;
    const int outerHeight = static_cast<int>(size.height) + frame.top + frame.bottom;
    return {double(static_cast<int>(usable.x) + (static_cast<int>(usable.width) - outerWidth) / 2 + frame.left),
            double(static_cast<int>(usable.y) + (static_cast<int>(usable.height) - outerHeight) / 2 + frame.top),
            std::floor(size.width), std::floor(size.height)};
}

} // namespace engine
