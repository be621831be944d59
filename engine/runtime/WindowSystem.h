#pragma once

#include "engine/runtime/WindowFrame.h"

#include <functional>
#include <optional>

namespace engine {

/// What the placement of the game's one window asks of the desktop, and what it hears from it: the window manager's
/// answers, the monitor, and the moves. The game's are `X11WindowSystem` on an X server and `SdlWindowSystem` on every
/// other video driver; tests bring a made-up manager. Places and sizes are in the units of `Host::setWindowMode`.
class WindowSystem {
public:
    /// What a manager can tell of the frame that it will give a window, before the window first shows.
    enum class FrameForecast {
        /// Nobody frames windows here.
        Unframed,
        /// The manager has been asked, and says it by `frame` once it answers.
        Asked,
        /// The manager does not say, or the system has no such question.
        Unknown,
    };

    virtual ~WindowSystem() = default;

    /// Whether a window that asks for full screen gets it: on an X server only where a manager runs that offers it.
    virtual bool offersFullscreen() const = 0;
    /// Whether the manager has the window in its full screen, as it says by the window's state; none where nobody says:
    /// no manager runs, the one that runs offers no full screen, or the system has no such question.
    virtual std::optional<bool> fullscreenState() const = 0;
    /// Before the window first shows. Does not wait for the answer.
    virtual FrameForecast askFrame() = 0;
    /// The frame that the manager says it has put or will put around the window, where it has said so; none for a
    /// shown window that nobody frames.
    virtual std::optional<WindowFrame> frame() const = 0;
    /// Where the window's inside lies now, as the display has it.
    virtual Rect inside() const = 0;
    /// The monitor that the window is on, less the desktop's panels.
    virtual Rect usableBounds() const = 0;
    virtual Rect monitorBounds() const = 0;

    /// Sizes the window's inside and puts it at `place`, whatever frame comes around it.
    virtual void moveInside(const Rect& place) = 0;
    /// Before the window first shows: forgets the frame that the manager has foretold for it.
    virtual void forgetForetoldFrame() = 0;
    /// Before the window first shows, so that its first frame is already the manager's full screen.
    virtual void enterFullscreenFromTheStart() = 0;
    virtual void enterFullscreen() = 0;
    /// Asks the manager to take the window out of full screen, and then for its inside to stand at `place` where given.
    virtual void leaveFullscreenFor(const std::optional<Rect>& place) = 0;
    /// Takes the window out of a maximised state that the player may have given it, which no move would undo.
    virtual void unmaximise() = 0;
    /// Over every other window.
    virtual void raise() = 0;
    virtual void show() = 0;
    /// Shows a picture drawn for a window's inside of `drawnFor` by `show`, only where the window still has that size.
    /// True where it showed.
    virtual bool showIfSized(Size drawnFor, const std::function<void()>& show) const = 0;
};

} // namespace engine
