/*
 * Answers questions about the window and its desktop, and carries out moves and changes of full
 * screen, by calling SDL directly. What SDL cannot tell comes back as unknown or empty, and failed
 * queries of the monitor fall back to broader ones. It holds nothing but the window's pointer, so
 * each answer is asked afresh.
 */
#include "engine/runtime/SdlWindowSystem.h"

#include "engine/runtime/X11WindowSystem.h"

#include <SDL.h>
#include <algorithm>
#include <thread>

namespace engine {
namespace {

Rect rectOf(const SDL_Rect& rect) {
    return {double(rect.x), double(rect.y), double(rect.w), double(rect.h)};
}

} // namespace

// The X11 system is tried first, and a null pointer from it means that the plain SDL one serves.
std::unique_ptr<SdlWindowSystem> SdlWindowSystem::open(SDL_Window* window) {
    if (std::unique_ptr<SdlWindowSystem> onX11 = X11WindowSystem::of(window))
        return onX11;
    return std::make_unique<SdlWindowSystem>(window);
}

SdlWindowSystem::SdlWindowSystem(SDL_Window* window) : mWindow(window) {}

int SdlWindowSystem::displayIndex() const {
    // SDL gives a negative index on failure, which becomes the first display.
    return std::max(0, SDL_GetWindowDisplayIndex(mWindow));
}

bool SdlWindowSystem::isShown() const {
    return (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_SHOWN) != 0;
}

bool SdlWindowSystem::offersFullscreen() const {
    return true;
}

std::optional<bool> SdlWindowSystem::fullscreenState() const {
    // Empty means not known, which differs from false.
    return std::nullopt;
}

WindowSystem::FrameForecast SdlWindowSystem::askFrame() {
    return FrameForecast::Unknown;
}

std::optional<WindowFrame> SdlWindowSystem::frame() const {
    WindowFrame told;
    if (SDL_GetWindowBordersSize(mWindow, &told.top, &told.left, &told.bottom, &told.right) != 0)
        return std::nullopt;
    return told;
}

Rect SdlWindowSystem::inside() const {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(mWindow, &x, &y);
    SDL_GetWindowSize(mWindow, &width, &height);
    return {double(x), double(y), double(width), double(height)};
}

Rect SdlWindowSystem::usableBounds() const {
    SDL_Rect bounds{};
    // Without usable bounds the whole monitor counts as usable, panels and docks included.
    if (SDL_GetDisplayUsableBounds(displayIndex(), &bounds) != 0)
        return monitorBounds();
    return rectOf(bounds);
}

Rect SdlWindowSystem::monitorBounds() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(displayIndex(), &bounds) == 0)
        return rectOf(bounds);
    // The mode has a size but no position, so this last resort places the monitor at the origin.
    // If this fails too, the size is zero.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(displayIndex(), &mode);
    return {0, 0, double(mode.w), double(mode.h)};
}

void SdlWindowSystem::moveInside(const Rect& place) {
    SDL_SetWindowSize(mWindow, static_cast<int>(place.width), static_cast<int>(place.height));
    // SDL asks for the frame's corner where the inside goes less the frame that it has heard of, which is none before
    // the window first shows and just after full screen. The window asks for its inside to go where it goes, whatever
    // frame comes around it.
    WindowFrame heard;
    if (SDL_GetWindowBordersSize(mWindow, &heard.top, &heard.left, &heard.bottom, &heard.right) != 0)
        heard = {};
    // The frame is added because SDL takes it off again: for an inside at 100, 80 and a heard
    // frame of 4 left and 30 above, this passes 104, 110 and SDL asks for 100, 80. Fractions are
    // cut off.
    SDL_SetWindowPosition(mWindow, static_cast<int>(place.x) + heard.left, static_cast<int>(place.y) + heard.top);
}

// Nothing to forget, as `askFrame` never foretells a frame here.
void SdlWindowSystem::forgetForetoldFrame() {}

void SdlWindowSystem::enterFullscreenFromTheStart() {
    // Desktop full screen covers the monitor at its present resolution, without a change of video
    // mode.
    SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindowSystem::enterFullscreen() {
    SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindowSystem::leaveFullscreenFor(const std::optional<Rect>& place) {
    // Full screen ends first, so that the move applies to the ordinary window. Without a place,
    // the window stays where SDL restores it.
    SDL_SetWindowFullscreen(mWindow, 0);
    if (place)
        moveInside(*place);
}

void SdlWindowSystem::unmaximise() {
    SDL_RestoreWindow(mWindow);
}

void SdlWindowSystem::raise() {
    SDL_RaiseWindow(mWindow);
}

void SdlWindowSystem::show() {
    SDL_ShowWindow(mWindow);
}

std::optional<WindowNews> SdlWindowSystem::newsOf(const SDL_Event&) const {
    return std::nullopt;
}

bool SdlWindowSystem::showIfSized(Size, const std::function<void()>& show) const {
    // Runs before this returns, whatever size the picture was drawn for.
    show();
    return true;
}

void SdlWindowSystem::waitForNews(std::chrono::milliseconds within) const {
    // Nothing cuts this sleep short, so an event that comes meanwhile waits for up to the whole
    // span.
    std::this_thread::sleep_for(within);
}

} // namespace engine
