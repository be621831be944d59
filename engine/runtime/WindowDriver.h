#pragma once

#include "engine/runtime/ForeseenWindow.h"
#include "engine/runtime/WindowMode.h"
#include "engine/runtime/WindowNews.h"
#include "engine/runtime/WindowPlacement.h"

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

class WindowSystem;

/// Runs the game's loop and the window's placement in it, frame by frame: shows the window once it may, follows it on
/// the display's news and whenever the placement looks again, holds the next picture a moment for the manager after a
/// choice, and gives the loop a moment to hear of the window's new size before each picture is laid out. The time, the
/// waits, the events and the picture come from the `Loop`, which is the real machine in the game and a made-up one in
/// the tests.
class WindowDriver {
public:
    using Clock = WindowPlacement::Clock;

    /// How long each picture passes the system's gate after the game has asked for a new size or place, or has heard
    /// that the manager may size the window, as the window may still change size: a busy manager hands a window back
    /// from full screen within its grace, one that missed the ask within as long again once asked a second time, and
    /// frames it within a second more.
    static constexpr std::chrono::milliseconds GATED_SHOWING_TIME =
        2 * WindowPlacement::HAND_BACK_GRACE + std::chrono::seconds(1);

    /// What the driver needs of the loop around it.
    class Loop {
    public:
        virtual ~Loop() = default;

        virtual Clock::time_point now() const = 0;
        virtual void sleepUntil(Clock::time_point until) = 0;
        /// Until the display has news, or for `within` at the longest.
        virtual void waitForNews(std::chrono::milliseconds within) = 0;
        /// Takes in what the display has sent, without handling it.
        virtual void pumpEvents() = 0;
        /// Handles every event that has come: input, and the window's news, which the handler passes on to `hear`.
        virtual void handleEvents() = 0;
        /// The size of the window's inside as the loop has heard of it, for which a picture is laid out.
        virtual Size heardSize() const = 0;
        /// Draws the game's picture for `heardSize`, and shows it through `showPicture`. True where it showed, which it
        /// does not where the window no longer had the size that it was drawn for.
        virtual bool paint() = 0;
        /// Waits until the picture in hand is drawn to the end, so that a system that holds the display while it shows
        /// the picture holds it only for the showing.
        virtual void finishDrawing() = 0;
        /// Where the window shows: black until its next picture, so that what the manager leaves undrawn as it frames
        /// the window anew shows black, not the picture of the size before.
        virtual void showBlack() = 0;
        /// Once a frame, right after its events and before anything is asked of the window: what the loop keeps up
        /// besides the window, such as whether the game runs, and the game's end where the display or the window is
        /// lost.
        virtual void keepUp() = 0;
        /// Whether the display or the window has been noted as lost, which the next frame's `keepUp` looks into: until
        /// then nothing more is asked of either.
        virtual bool lost() const = 0;
        /// Whether the game runs, rather than sleeps while out of focus.
        virtual bool isActive() const = 0;
    };

    /// Has the window stand, still hidden, where it is to show, as the placement does.
    WindowDriver(WindowSystem& system, Loop& loop, const std::optional<ForeseenWindow>& foreseen);

    /// Once what it first shows is ready: draws it once while hidden, shows the window and draws its first picture.
    void show();
    /// One pass of the game's loop: the display's news, the window followed, and `step`, given the time since the last
    /// one, the picture and the wait for the next frame's time; or, while the game is out of focus, a wait instead, in
    /// which the window is looked after as ever.
    void frame(const std::function<void(Clock::duration sinceLastStep)>& step);
    /// Puts the window in `mode`, and waits a moment for the manager to do it.
    void setMode(const WindowMode& mode);

    /// Told by the loop's handler of the display's news of the window. The window may change size, and each picture is
    /// shown through the system's gate, only where the news says so: the player types and clicks throughout a game,
    /// and at each the system writes the time of the player's input on the window.
    void hear(WindowNews news);

    const WindowPlacement& placement() const { return mPlacement; }
    /// Shows a picture drawn for an inside of `drawnFor` by `show`: while the window may still change size, as the game
    /// has asked for or heard of, only where it still has that size, as one drawn for the size of a moment ago would
    /// show cut or in a corner. True where it showed; the loop's `paint` returns it.
    bool showPicture(Size drawnFor, const std::function<void()>& show);

private:
    /// Between frames: where the window has changed since it was last looked at, or its placement looks again by now.
    void follow();
    /// Sleeps until `due`, and meanwhile answers what happens to the window at once, not a frame later: a manager's
    /// move, so that the window stands nowhere in between, and a new size, by a picture drawn for it.
    void waitUntil(Clock::time_point due);
    /// The picture, laid out for the size that the loop has heard of: where the server has another, once the loop has
    /// heard of it or a moment has passed, after which the gate keeps back a picture that would show cut.
    void paint();
    /// Has each picture pass the system's gate from now on, for as long as a manager may take to size the window.
    void gateShowing();
    /// Before the game asks the manager for a new size or place.
    void prepareForNewSize(bool changesSize);
    /// While the manager does what it was asked, but not for long.
    void awaitManager();

    WindowSystem& mSystem;
    Loop& mLoop;
    WindowPlacement mPlacement;
    /// Since the window was last followed.
    bool mWindowChanged = false;
    /// Where the window has a new size or has lost what it showed since its picture was last drawn, or where the
    /// picture drawn did not show: it is drawn again at once, not at the next frame.
    bool mPictureDue = false;
    /// Until when each picture passes the system's gate, as the window may still change size.
    Clock::time_point mGatedUntil;
    /// When the window's placement is to look at it again, while the manager may still move it.
    std::optional<Clock::time_point> mNextLook;
    /// When the game last stepped, and when its next frame is due.
    Clock::time_point mLastStep, mFrameDue;
    /// As the game was in the frame before.
    bool mWasActive = true;
};

} // namespace engine
