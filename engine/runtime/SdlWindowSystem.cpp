#include "engine/runtime/SdlWindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <array>
#include <memory>
#include <poll.h>
#include <span>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t FRAME_EXTENTS = 4;
// How a program asks the manager to change a window's state, rather than a pager on the user's behalf.
constexpr long REMOVE_STATE = 0, ADD_STATE = 1, ASKED_BY_A_PROGRAM = 1;

bool sawError = false;

int noteError(Display*, XErrorEvent*) {
    sawError = true;
    return 0;
}

/// The 32-bit items of a window's property, or none where it has none or is gone.
class Property {
public:
    Property(Display* display, Window window, const char* name, Atom type) {
        const Atom property = XInternAtom(display, name, True);
        if (property == None)
            return;
        // A window named by another client's property may be gone, which the usual handler would take as fatal.
        XSync(display, False);
        sawError = false;
        const auto previous = XSetErrorHandler(noteError);
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, property, 0, MAX_ITEMS, False, type, &actualType,
                                              &format, &count, &left, &data);
        XSync(display, False);
        XSetErrorHandler(previous);
        if (status == Success && !sawError && data && actualType == type && format == 32)
            mItems.assign(reinterpret_cast<const unsigned long*>(data),
                          reinterpret_cast<const unsigned long*>(data) + count);
        if (data)
            XFree(data);
    }

    std::span<const unsigned long> items() const { return mItems; }

private:
    static constexpr long MAX_ITEMS = 1024;
    std::vector<unsigned long> mItems;
};

struct X11 {
    Display* display = nullptr;
    Window window = None;
};

/// What the running window manager says that it supports, or nothing where none runs.
std::optional<std::vector<unsigned long>> managerSupport(Display* display) {
    const Window root = DefaultRootWindow(display);
    // A window manager names a window of its own on the root, which names itself in turn while that manager runs.
    const Property check(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.items().size() != 1)
        return std::nullopt;
    const Property echo(display, check.items()[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (echo.items().size() != 1 || echo.items()[0] != check.items()[0])
        return std::nullopt;
    const Property supported(display, root, "_NET_SUPPORTED", XA_ATOM);
    return std::vector<unsigned long>(supported.items().begin(), supported.items().end());
}

bool supports(const std::vector<unsigned long>& support, Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    return atom != None && std::ranges::find(support, atom) != support.end();
}

/// Asks the manager for something about the window, as the desktop's conventions have a program do: by a message of
/// that type to the root.
void askManager(const X11& x11, const char* type, std::array<long, 5> data = {}) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x11.window;
    request.xclient.message_type = XInternAtom(x11.display, type, False);
    request.xclient.format = 32;
    std::ranges::copy(data, request.xclient.data.l);
    XSendEvent(x11.display, DefaultRootWindow(x11.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(x11.display);
}

long fullscreenAtom(Display* display) {
    return static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
}

std::optional<WindowFrame> frameExtents(const X11& x11) {
    const Property extents(x11.display, x11.window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.items().size() != FRAME_EXTENTS)
        return std::nullopt;
    const auto at = [&](std::size_t index) { return static_cast<int>(extents.items()[index]); };
    return WindowFrame{.top = at(2), .left = at(0), .bottom = at(3), .right = at(1)};
}

Rect rectOf(const SDL_Rect& rect) {
    return {double(rect.x), double(rect.y), double(rect.w), double(rect.h)};
}

} // namespace

SdlWindowSystem::SdlWindowSystem(SDL_Window* window) : mWindow(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    mX11 = X11Window{info.info.x11.display, info.info.x11.window};
    Display* const display = info.info.x11.display;
    const Window x11Window = info.info.x11.window;
    // Where the window asks to go is where its inside goes, rather than its frame's corner, which managers place each
    // their own way. SDL keeps the other hints when it changes its own.
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display, x11Window, &hints, &supplied);
    hints.flags |= PWinGravity;
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(display, x11Window, &hints);
    // Black where it shows undrawn, and black again wherever it changes size, rather than what lay under it or the
    // old picture at the old size, until its next picture comes.
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.bit_gravity = ForgetGravity;
    XChangeWindowAttributes(display, x11Window, CWBackPixel | CWBitGravity, &attributes);
    XFlush(display);
}

int SdlWindowSystem::displayIndex() const {
    return std::max(0, SDL_GetWindowDisplayIndex(mWindow));
}

bool SdlWindowSystem::offersFullscreen() const {
    if (!mX11)
        return true;
    const auto support = managerSupport(mX11->display);
    return support && supports(*support, mX11->display, "_NET_WM_STATE_FULLSCREEN");
}

WindowSystem::FrameForecast SdlWindowSystem::askFrame() {
    if (!mX11)
        return FrameForecast::Unknown;
    const auto support = managerSupport(mX11->display);
    if (!support)
        return FrameForecast::Unframed;
    if (!supports(*support, mX11->display, "_NET_REQUEST_FRAME_EXTENTS"))
        return FrameForecast::Unknown;
    askManager(X11{mX11->display, mX11->window}, "_NET_REQUEST_FRAME_EXTENTS");
    return FrameForecast::Asked;
}

std::optional<WindowFrame> SdlWindowSystem::frame() const {
    if (!mX11) {
        WindowFrame told;
        if (SDL_GetWindowBordersSize(mWindow, &told.top, &told.left, &told.bottom, &told.right) != 0)
            return std::nullopt;
        return told;
    }
    if (const std::optional<WindowFrame> extents = frameExtents(X11{mX11->display, mX11->window}))
        return extents;
    // A shown window that nobody has put into a frame of its own has none.
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(mX11->display, mX11->window, &root, &parent, &children, &count))
        return std::nullopt;
    if (children)
        XFree(children);
    XWindowAttributes attributes{};
    const bool shown =
        XGetWindowAttributes(mX11->display, mX11->window, &attributes) && attributes.map_state != IsUnmapped;
    return shown && parent == root ? std::optional(WindowFrame{}) : std::nullopt;
}

Rect SdlWindowSystem::inside() const {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = None;
    if (mX11 && XGetWindowAttributes(mX11->display, mX11->window, &attributes) &&
        XTranslateCoordinates(mX11->display, mX11->window, DefaultRootWindow(mX11->display), 0, 0, &x, &y, &child))
        return {double(x), double(y), double(attributes.width), double(attributes.height)};
    int width = 0, height = 0;
    SDL_GetWindowPosition(mWindow, &x, &y);
    SDL_GetWindowSize(mWindow, &width, &height);
    return {double(x), double(y), double(width), double(height)};
}

Rect SdlWindowSystem::usableBounds() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(displayIndex(), &bounds) != 0)
        return monitorBounds();
    return rectOf(bounds);
}

Rect SdlWindowSystem::monitorBounds() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(displayIndex(), &bounds) == 0)
        return rectOf(bounds);
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(displayIndex(), &mode);
    return {0, 0, double(mode.w), double(mode.h)};
}

void SdlWindowSystem::moveInside(const Rect& place) {
    // In one request once it shows: SDL sizes and moves it in two, and waits between them for the manager, so that the
    // window would stand for a while at its new size in its old place. Before it shows, SDL's own calls, so that what
    // it knows of the window's size is right from the first picture.
    if (mX11 && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_SHOWN)) {
        XMoveResizeWindow(mX11->display, mX11->window, static_cast<int>(place.x), static_cast<int>(place.y),
                          static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
        XFlush(mX11->display);
        return;
    }
    SDL_SetWindowSize(mWindow, static_cast<int>(place.width), static_cast<int>(place.height));
    // SDL asks for the frame's corner where the inside goes less the frame that it has heard of, which is none before
    // the window first shows and just after full screen. The window asks for its inside to go where it goes, whatever
    // frame comes around it.
    WindowFrame heard;
    if (SDL_GetWindowBordersSize(mWindow, &heard.top, &heard.left, &heard.bottom, &heard.right) != 0)
        heard = {};
    SDL_SetWindowPosition(mWindow, static_cast<int>(place.x) + heard.left, static_cast<int>(place.y) + heard.top);
}

void SdlWindowSystem::forgetForetoldFrame() {
    if (!mX11)
        return;
    XDeleteProperty(mX11->display, mX11->window, XInternAtom(mX11->display, "_NET_FRAME_EXTENTS", False));
    XFlush(mX11->display);
}

void SdlWindowSystem::enterFullscreenFromTheStart() {
    if (!mX11) {
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // A manager reads the state that a window has when it first shows, and shows it so; asked once the window shows, as
    // SDL would ask, it would first show the window framed.
    const Property current(mX11->display, mX11->window, "_NET_WM_STATE", XA_ATOM);
    std::vector<unsigned long> state(current.items().begin(), current.items().end());
    const Atom fullscreen = XInternAtom(mX11->display, "_NET_WM_STATE_FULLSCREEN", False);
    if (std::ranges::find(state, fullscreen) == state.end())
        state.push_back(fullscreen);
    XChangeProperty(mX11->display, mX11->window, XInternAtom(mX11->display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(state.data()),
                    static_cast<int>(state.size()));
    XFlush(mX11->display);
}

void SdlWindowSystem::enterFullscreen() {
    // Asked of the manager itself on an X server: SDL would wait up to a tenth of a second for the window to change,
    // and the game would stand still meanwhile, showing the old picture in the new size.
    if (!mX11) {
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    askManager(X11{mX11->display, mX11->window}, "_NET_WM_STATE",
               {ADD_STATE, fullscreenAtom(mX11->display), 0, ASKED_BY_A_PROGRAM});
}

void SdlWindowSystem::leaveFullscreenFor(const std::optional<Rect>& place) {
    if (!mX11) {
        SDL_SetWindowFullscreen(mWindow, 0);
        if (place)
            moveInside(*place);
        return;
    }
    askManager(X11{mX11->display, mX11->window}, "_NET_WM_STATE",
               {REMOVE_STATE, fullscreenAtom(mX11->display), 0, ASKED_BY_A_PROGRAM});
    // On the one connection after the leaving, so that the manager takes the move once the window has left full screen.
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

bool SdlWindowSystem::concernsPlacement(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    switch (event.syswm.msg->msg.x11.event.type) {
    case ConfigureNotify:
    case PropertyNotify:
    case ReparentNotify:
    case MapNotify:
    case UnmapNotify: return true;
    default: return false;
    }
}

bool SdlWindowSystem::showIfSized(Size drawnFor, const std::function<void()>& show) const {
    if (!mX11) {
        show();
        return true;
    }
    Display* const display = mX11->display;
    XGrabServer(display);
    const auto release = [](Display* held) {
        XUngrabServer(held);
        XFlush(held);
    };
    const std::unique_ptr<Display, decltype(release)> holding(display, release);
    Window root = None;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    const bool sized = XGetGeometry(display, mX11->window, &root, &x, &y, &width, &height, &border, &depth) &&
                       width == drawnFor.width && height == drawnFor.height;
    if (sized)
        show();
    return sized;
}

void SdlWindowSystem::waitForNews(std::chrono::milliseconds within) const {
    if (!mX11) {
        std::this_thread::sleep_for(within);
        return;
    }
    if (XPending(mX11->display) > 0)
        return;
    pollfd connection{ConnectionNumber(mX11->display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(within.count()));
}

} // namespace engine
