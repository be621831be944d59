#pragma once

#include "engine/runtime/ForeseenWindow.h"
#include "engine/runtime/WindowFrame.h"

#include <chrono>
#include <optional>
#include <variant>

namespace engine {

class WindowSystem;

/// Where the program's one window stands, and in which mode, from before it first shows: placed by the frame that the
/// window manager foretells or the one that the last run kept, put right within its first frames where the manager
/// puts it elsewhere or frames it otherwise, handed back from the manager's full screen before it goes to a size of its
/// own, and filling the monitor itself where no manager gives full screen. Nothing here waits: the time is handed in,
/// and `WindowDriver` calls `follow` as the window changes and at `nextLook`.
class WindowPlacement {
public:
    using Clock = std::chrono::steady_clock;

    /// A window that shows, or is sized, elsewhere than it was asked to go, or in another frame than foreseen, is put
    /// right within this long; after that it stands where the player puts it.
    static constexpr std::chrono::milliseconds SETTLING_TIME{1000};
    /// The waits below named so bound a wait of the game's, in which it draws nothing; the graces never hold anything
    /// up, and only say how long the manager counts as still doing what it was asked, while the game draws on.
    ///
    /// A manager hands a window back from full screen within a few frames; one that is busy counts as still to do so
    /// for this long, and one that has not done so by then is asked once more and counts so for as long again.
    static constexpr std::chrono::milliseconds HAND_BACK_GRACE{2000};
    /// How long the game holds its next picture after a choice of size or mode for the manager to do it: a window that
    /// leaves full screen for a size of its own is moved on at once from where the manager hands it back, and one put
    /// in full screen or sized has its next picture drawn for the size that it then has.
    static constexpr std::chrono::milliseconds CHOICE_TAKEN_WAIT{100};
    /// How long after a move is asked the manager counts as still doing it, which the game waits on only within a
    /// choice's `CHOICE_TAKEN_WAIT`.
    static constexpr std::chrono::milliseconds MOVE_TAKEN_GRACE{100};
    /// How long after a window is handed back from full screen the manager counts as still to frame it again, and a
    /// frame of none as the one not given back yet.
    static constexpr std::chrono::milliseconds FRAMED_AGAIN_GRACE{100};
    /// How long after full screen is asked the manager counts as still to grant it, which the game waits on only
    /// within a choice's `CHOICE_TAKEN_WAIT`.
    static constexpr std::chrono::milliseconds FULLSCREEN_GRANTED_GRACE{100};
    /// How long the game waits to show its window, from when the manager was asked what frame it will give it: a few
    /// frames.
    static constexpr std::chrono::milliseconds FRAME_ANSWER_WAIT{50};
    /// How often a window is looked at while the manager may still move it, so that it is moved on before a player sees
    /// it stand.
    static constexpr std::chrono::milliseconds WATCH_INTERVAL{1};

    /// Asks the manager what frame it will give the window, and has the window stand, still hidden, where it is to
    /// show: in full screen, or at the foreseen size centred with that frame. Without a foreseen window it opens where
    /// the system puts it.
    WindowPlacement(WindowSystem& system, const std::optional<ForeseenWindow>& foreseen, Clock::time_point now);

    /// Whether the window may show now: once the manager has answered what frame it gives, or has had its few frames.
    bool mayShow(Clock::time_point now) const;
    /// Shows the window where it is to stand, by the frame that the manager has told by now, or else the one guessed,
    /// and in the mode that it opens in.
    void show(Clock::time_point now);
    /// Told once the window shows, which a busy manager may hold up: its first frames count from now.
    void noteShown(Clock::time_point now);
    /// Answers what the manager has done with the window since it was last looked at.
    void follow(Clock::time_point now);
    /// When to look again at the latest after a look at `now`, while the manager may still move the window; none where
    /// it stands.
    std::optional<Clock::time_point> nextLook(Clock::time_point now) const;

    /// Sizes the window's inside as near `wanted` as the room has, centred with its frame; from full screen too.
    void resize(Size wanted, Clock::time_point now);
    void setFullscreen(bool fullscreen, Clock::time_point now);
    bool isFullscreen() const;

    /// While the manager is still to put the window in full screen, to hand it back, or to frame it again, which it
    /// does within a few milliseconds unless it is busy.
    bool awaitsManager(Clock::time_point now) const;
    /// The frame that the manager has put around the window, or else the one that it is expected to have.
    std::optional<WindowFrame> frame() const { return mFrame; }
    /// The largest inside of a window that the monitor shows whole, beside its panels and in the window's frame.
    Size room() const;
    /// Where the inside of a window of `wanted` stands: as large as the room has, centred with its frame in what the
    /// panels leave, so that the title bar stays in sight.
    Rect placeOf(Size wanted) const;

private:
    struct Opening {
        /// The size that it opens at, or returns to from full screen; none where it opens where the system puts it.
        std::optional<Size> wanted;
        bool fullscreen = false;
        /// When the manager was asked what frame it gives.
        std::optional<Clock::time_point> askedAt;
    };
    struct Settling {
        Size wanted;
        Clock::time_point until;
        /// Where it was last asked to go: a manager that will not have it there keeps it where it wants it.
        std::optional<Rect> asked;
        /// By when a manager that takes the move has done so.
        std::optional<Clock::time_point> movedBy;
        /// Handed back from the manager's full screen, which may give the frame back only some events later: until
        /// then, or until this, a frame of none is the one not given back yet.
        std::optional<Clock::time_point> frameDueBy;
    };
    struct Standing {};
    struct Fullscreen {
        /// Until the manager has granted it, or until this.
        std::optional<Clock::time_point> grantedBy;
    };
    struct FillingMonitor {
        /// Where the window stood before, to go back to.
        Rect from;
    };
    struct HandingBack {
        /// Where it goes once handed back, if it has been asked to go somewhere.
        std::optional<Size> wanted;
        Clock::time_point until;
        /// Whether the manager has been asked once more, having missed the first ask.
        bool askedAgain = false;
    };
    using State = std::variant<Opening, Settling, Standing, Fullscreen, FillingMonitor, HandingBack>;

    /// Takes the frame that the manager tells, unless it is the none that a window just out of full screen reads until
    /// `notYetBackUntil`. True where it took one.
    bool hearFrame(Clock::time_point now, std::optional<Clock::time_point> notYetBackUntil = std::nullopt);
    void settle(Settling& settling, Clock::time_point now);
    void finishHandingBack(HandingBack& handingBack, Clock::time_point now);
    void settleAt(Size wanted, Clock::time_point now, bool fromFullscreen = false);
    /// Full screen without a manager, to go back to `from`.
    void fillMonitor(const Rect& from);
    /// Whether the window's inside has the monitor's size, as in full screen.
    bool fillsMonitor() const;

    WindowSystem& mSystem;
    State mState;
    std::optional<WindowFrame> mFrame;
    /// The size that the window was last asked to have, which it returns to from full screen.
    std::optional<Size> mWindowedSize;
};

} // namespace engine
