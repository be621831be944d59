#pragma once

struct SDL_Window;

namespace engine {

/// What the desktop's window manager does for a window. On an X server there may be none, and then nobody answers a
/// window's request for full screen, or puts a frame around it.
class WindowManager {
public:
    /// True where a window manager runs that puts a window in full screen when it asks, as every desktop other than a
    /// bare X server has.
    static bool offersFullscreen(SDL_Window* window);
};

} // namespace engine
