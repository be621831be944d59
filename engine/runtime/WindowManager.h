#pragma once

#include "engine/runtime/WindowFrame.h"

#include <optional>

struct SDL_Window;

namespace engine {

/// What the desktop's window manager does for a window. On an X server there may be none, and then nobody answers a
/// window's request for full screen, or puts a frame around it.
class WindowManager {
public:
    /// True where a window manager runs that puts a window in full screen when it asks, as every desktop other than a
    /// bare X server has.
    static bool offersFullscreen(SDL_Window* window);
    /// The frame that the window will get, asked of the window manager before the window first shows so that it can
    /// be placed by it: none where no manager runs, and nothing known where the manager does not say.
    static std::optional<WindowFrame> foreseeFrame(SDL_Window* window);
    /// The frame that the manager says it has put around the window, where it says so.
    static std::optional<WindowFrame> frameOf(SDL_Window* window);
    /// Asks for the window's inside to stand at `place`, whatever frame is around it; false where it is no X window.
    static bool moveInside(SDL_Window* window, const Rect& place);
    /// Where the window's inside lies on the screen as the X server has it now, before SDL hears of it.
    static std::optional<Rect> insideOf(SDL_Window* window);
    /// Before the window first shows: where the window asks to go is where its inside goes, rather than its frame's
    /// corner, which managers place each their own way.
    static void keepInsideWhereAsked(SDL_Window* window);
    /// Before the window first shows: the manager is to show it in full screen from its first frame.
    static void askFullscreenFromTheStart(SDL_Window* window);
    /// Asks the manager to take the window out of full screen and then for its inside to stand at `place`, before SDL
    /// asks the same and waits for the manager.
    static void leaveFullscreenFor(SDL_Window* window, const Rect& place);
};

} // namespace engine
