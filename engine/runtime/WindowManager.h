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
};

} // namespace engine
