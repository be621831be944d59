#pragma once

#include "engine/runtime/WindowNews.h"
#include "engine/runtime/WindowSystem.h"

#include <chrono>
#include <functional>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop around the game's window as SDL has it, on every video driver but an X server's, where SDL's own calls
/// are the whole of it. On an X server SDL hears of a move or a frame only some events after the server, and asks the
/// manager for nothing before the window shows: there `X11WindowSystem` asks the server and its manager itself.
class SdlWindowSystem : public WindowSystem {
public:
    /// The one for the video driver that the window is on.
    static std::unique_ptr<SdlWindowSystem> open(SDL_Window* window);

    explicit SdlWindowSystem(SDL_Window* window);

    bool offersFullscreen() const override;
    std::optional<bool> fullscreenState() const override;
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
    /// Here the window always has the size that SDL last told of.
    bool showIfSized(Size drawnFor, const std::function<void()>& show) const override;
    /// What an event of the display's own, which SDL passes on as it came, tells of the window, where it tells
    /// something that SDL's news of the window does not; here, nothing.
    virtual std::optional<WindowNews> newsOf(const SDL_Event& event) const;
    /// Returns once the display has news for the program, or after `within`; here, after `within`.
    virtual void waitForNews(std::chrono::milliseconds within) const;

protected:
    SDL_Window* window() const { return mWindow; }
    bool isShown() const;

private:
    int displayIndex() const;

    SDL_Window* mWindow;
};

} // namespace engine
