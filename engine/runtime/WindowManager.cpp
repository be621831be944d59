#include "engine/runtime/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <span>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A window manager answers at once; one that is busy or stopped would hold up the window's showing as long.
constexpr auto FRAME_ANSWER_TIME = 500ms;
constexpr auto FRAME_ASK_INTERVAL = 5ms;
constexpr std::size_t FRAME_EXTENTS = 4;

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

struct X11Window {
    Display* display = nullptr;
    Window window = None;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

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
void askManager(const X11Window& x11, const char* type, std::array<long, 5> data = {}) {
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

std::optional<WindowFrame> frameExtents(const X11Window& x11) {
    const Property extents(x11.display, x11.window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.items().size() != FRAME_EXTENTS)
        return std::nullopt;
    const auto at = [&](std::size_t index) { return static_cast<int>(extents.items()[index]); };
    return WindowFrame{.top = at(2), .left = at(0), .bottom = at(3), .right = at(1)};
}

} // namespace

bool WindowManager::offersFullscreen(SDL_Window* window) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return true;
    const auto support = managerSupport(x11->display);
    return support && supports(*support, x11->display, "_NET_WM_STATE_FULLSCREEN");
}

std::optional<WindowFrame> WindowManager::foreseeFrame(SDL_Window* window) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return std::nullopt;
    const auto support = managerSupport(x11->display);
    if (!support)
        return WindowFrame{};
    if (!supports(*support, x11->display, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    askManager(*x11, "_NET_REQUEST_FRAME_EXTENTS");
    for (const auto until = std::chrono::steady_clock::now() + FRAME_ANSWER_TIME;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(FRAME_ASK_INTERVAL))
        if (const auto frame = frameExtents(*x11))
            return frame;
    return std::nullopt;
}

std::optional<WindowFrame> WindowManager::frameOf(SDL_Window* window) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return std::nullopt;
    if (const std::optional<WindowFrame> extents = frameExtents(*x11))
        return extents;
    // A shown window that nobody has put into a frame of its own has none.
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x11->display, x11->window, &root, &parent, &children, &count))
        return std::nullopt;
    if (children)
        XFree(children);
    return parent == root ? std::optional(WindowFrame{}) : std::nullopt;
}

bool WindowManager::moveInside(SDL_Window* window, const Rect& place) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return false;
    // Where the window asks to go is where its inside goes, as `keepInsideWhereAsked` has told the manager.
    XMoveResizeWindow(x11->display, x11->window, static_cast<int>(place.x), static_cast<int>(place.y),
                      static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
    XFlush(x11->display);
    return true;
}

std::optional<Rect> WindowManager::insideOf(SDL_Window* window) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return std::nullopt;
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = None;
    if (!XGetWindowAttributes(x11->display, x11->window, &attributes) ||
        !XTranslateCoordinates(x11->display, x11->window, DefaultRootWindow(x11->display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Rect{double(x), double(y), double(attributes.width), double(attributes.height)};
}

void WindowManager::keepInsideWhereAsked(SDL_Window* window) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return;
    // SDL keeps the other hints when it changes its own.
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(x11->display, x11->window, &hints, &supplied);
    hints.flags |= PWinGravity;
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(x11->display, x11->window, &hints);
    XFlush(x11->display);
}

void WindowManager::askFullscreenFromTheStart(SDL_Window* window) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return;
    // A manager reads the state that a window has when it first shows, and shows it so.
    const Property current(x11->display, x11->window, "_NET_WM_STATE", XA_ATOM);
    std::vector<unsigned long> state(current.items().begin(), current.items().end());
    const Atom fullscreen = XInternAtom(x11->display, "_NET_WM_STATE_FULLSCREEN", False);
    if (std::ranges::find(state, fullscreen) == state.end())
        state.push_back(fullscreen);
    XChangeProperty(x11->display, x11->window, XInternAtom(x11->display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(state.data()),
                    static_cast<int>(state.size()));
    // The frame that the manager foretold for the window as it would have shown; one that shows in full screen from the
    // start may never be framed, and some managers would leave the foretold frame standing.
    XDeleteProperty(x11->display, x11->window, XInternAtom(x11->display, "_NET_FRAME_EXTENTS", False));
    XFlush(x11->display);
}

void WindowManager::leaveFullscreenFor(SDL_Window* window, const Rect& place) {
    const std::optional<X11Window> x11 = x11WindowOf(window);
    if (!x11)
        return;
    // The state to remove, asked by an ordinary program rather than by a pager on the user's behalf.
    constexpr long REMOVE = 0, FROM_A_PROGRAM = 1;
    const long fullscreen = static_cast<long>(XInternAtom(x11->display, "_NET_WM_STATE_FULLSCREEN", False));
    askManager(*x11, "_NET_WM_STATE", {REMOVE, fullscreen, 0, FROM_A_PROGRAM});
    // In this order on the one connection, so that the manager takes the move once the window has left full screen.
    moveInside(window, place);
}

} // namespace engine
