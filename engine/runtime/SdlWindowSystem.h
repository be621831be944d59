#pragma once

#include "engine/runtime/WindowSystem.h"

#include <chrono>
#include <functional>

struct SDL_Window;
union SDL_Event;
struct _XDisplay;

namespace engine {

/// The desktop around the game's window as SDL has it, and, where the window is on an X server, as the server and its
/// window manager have it: SDL hears of a move or a frame only some events after the server, and asks the manager for
/// nothing before the window shows. On an X server there may be no manager at all, and then nobody grants a window's
/// request for full screen or puts a frame around it.
class SdlWindowSystem : public WindowSystem {
public:
    /// Has a window that shows be black until it is first drawn, rather than show what lay under it.
    explicit SdlWindowSystem(SDL_Window* window);

    bool offersFullscreen() const override;
    FrameForecast askFrame() override;
    std::optional<WindowFrame> frame() const override;
    Rect inside() const override;
    Rect usableBounds() const override;
    Rect monitorBounds() const override;
    void moveInside(const Rect& place) override;
    void forgetForetoldFrame() override;
    void enterFullscreenFromTheStart() override;
    void enterFullscreen() override;
    void leaveFullscreenFor(const std::optional<Rect>& place) override;
    void unmaximise() override;
    void raise() override;
    void show() override;

    /// Shows a picture drawn for a window's inside of `drawnFor` by `show`, only where the window still has that size.
    /// On an X server the server serves nobody else meanwhile, so that no manager sizes the window between the look
    /// and the picture. True where it showed.
    bool showIfSized(Size drawnFor, const std::function<void()>& show) const;
    /// Whether an event of the display's own may change where the window stands or what frame it has.
    static bool concernsPlacement(const SDL_Event& event);
    /// Returns once the display has news for the program, or after `within`; off an X server, after `within`. It sends
    /// nothing to the window, as SDL's own wait does, which another program may have destroyed meanwhile.
    void waitForNews(std::chrono::milliseconds within) const;

private:
    struct X11Window {
        _XDisplay* display = nullptr;
        unsigned long window = 0;
    };

    int displayIndex() const;

    SDL_Window* mWindow;
    /// None where the window is not on an X server.
    std::optional<X11Window> mX11;
};

} // namespace engine
