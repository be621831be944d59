#include "engine/runtime/X11WindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

using Loss = DisplayWatch::Loss;

constexpr std::size_t FRAME_EXTENTS_ITEMS = 4;
constexpr long MOST_PROPERTY_ITEMS = 1024;
// How a program asks the manager to change a window's state, rather than a pager on the user's behalf.
constexpr long REMOVE_STATE = 0, ADD_STATE = 1, ASKED_BY_A_PROGRAM = 1;
/// The Motif hints that window managers still read: what is given, the functions, the decorations, the input mode
/// and the status. Only the decorations are given here: all of them, or none.
constexpr int MOTIF_HINTS_ITEMS = 5;
constexpr long MOTIF_GIVES_DECORATIONS = 1L << 1;
constexpr long MOTIF_ALL_DECORATIONS = 1;
/// A spell without holding the server after which holding it again is told of: longer than the game waits between two
/// pictures while it runs.
constexpr std::chrono::seconds HELD_AGAIN_AFTER{1};
/// How often a window that a manager holds back from showing is looked at.
constexpr std::chrono::milliseconds SHOWN_YET_INTERVAL{10};
/// GLX numbers its errors from a base of its own: its bad drawable and bad window.
constexpr int GLX_BAD_DRAWABLE = 2;
constexpr int GLX_BAD_WINDOW = 12;

/// The connection and window that SDL made, where the window is on an X server.
struct Handles {
    Display* display = nullptr;
    Window window = None;
};

std::optional<Handles> handlesOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return Handles{info.info.x11.display, info.info.x11.window};
}

/// Catches, rather than has end the process, the errors of the requests that this thread makes on a display while it
/// stands and whose answers have come by its end: those of a question about a window that another program names, and
/// may have destroyed meanwhile.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : mDisplay(display), mFirstRequest(NextRequest(display)), mOuter(sInnermost) {
        sInnermost = this;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    ~ErrorTrap() { sInnermost = mOuter; }

    /// Waits for the server's answers to the requests made so far, and says whether any failed.
    bool caught() {
        XSync(mDisplay, False);
        return mCaught;
    }

    /// From the process's handler: true where a trap that stands takes the error.
    static bool takes(Display* display, const XErrorEvent& error) {
        for (ErrorTrap* trap = sInnermost; trap; trap = trap->mOuter)
            if (trap->mDisplay == display && error.serial >= trap->mFirstRequest) {
                trap->mCaught = true;
                return true;
            }
        return false;
    }

private:
    // Xlib calls its handler on the thread whose call reads the answer, which is the one that asked and waits for it.
    static inline thread_local ErrorTrap* sInnermost = nullptr;

    Display* mDisplay;
    unsigned long mFirstRequest;
    ErrorTrap* mOuter;
    bool mCaught = false;
};

// Xlib's handlers take no owner, so what they note lives here.
std::atomic<Display*> sDisplay = nullptr;
std::atomic<Window> sWindow = None;
std::atomic<Loss> sLoss = Loss::Nothing;
/// None where the server has no GLX.
std::atomic<int> sGlxErrors = -1;
/// Kept while the connection works: the line that says it is lost names it.
std::string sDisplayName;
XErrorHandler sPreviousErrorHandler = nullptr;
X11WindowSystem::Watch::Hooks sHooks{};
pid_t sWatchingProcess = 0;

/// A lost display outranks the window that goes with it.
void note(Loss loss) {
    for (Loss noted = sLoss; noted < loss && !sLoss.compare_exchange_weak(noted, loss);) {
    }
}

bool namesNoWindow(const XErrorEvent& error) {
    const int glx = sGlxErrors;
    return error.error_code == BadWindow || error.error_code == BadDrawable ||
           (glx >= 0 && (error.error_code == glx + GLX_BAD_DRAWABLE || error.error_code == glx + GLX_BAD_WINDOW));
}

/// The server refuses the keyboard's focus to a window that does not show by the time that it takes the request, as
/// may happen while a manager shows the window anew: the focus stays where it was, and nothing else is lost.
bool missesFocus(const XErrorEvent& error) {
    return error.request_code == X_SetInputFocus && error.error_code == BadMatch;
}

int onError(Display* display, XErrorEvent* error) {
    if (ErrorTrap::takes(display, *error) || (display == sDisplay && missesFocus(*error)))
        return 0;
    // Once the window is gone, whatever SDL and the GL driver still ask about it, and of what hung on it, fails.
    if (display == sDisplay && (sLoss != Loss::Nothing || (error->resourceid == sWindow && namesNoWindow(*error)))) {
        note(Loss::Window);
        return 0;
    }
    return sPreviousErrorHandler(display, error);
}

/// The process's one handler, from the first connection on: SDL's hands on to it what it leaves.
void handleErrors() {
    if (!sPreviousErrorHandler)
        sPreviousErrorHandler = XSetErrorHandler(onError);
}

int onConnectionLost(Display* display) {
    // A process forked from the game's, as SDL forks one to show a message box on a connection of its own, holds a
    // copy of the game that is not its to save or to end: the game's process says what happened.
    if (getpid() != sWatchingProcess)
        std::_Exit(EXIT_FAILURE);
    // While the game runs, its loop saves and ends it. Once it has quit, or on a connection that is not watched, there
    // is nothing to save, and nothing that talks to the display may run again.
    if (display == sDisplay && sHooks.gameEndsItself()) {
        note(Loss::Connection);
        return 0;
    }
    std::fprintf(stderr, "%s: lost the connection to display %s\n", program_invocation_short_name,
                 DisplayString(display));
    sHooks.endAtOnce();
    std::_Exit(EXIT_FAILURE);
}

// Returning leaves the connection dead, and every call on it returns at once, until the loop ends the game.
void onConnectionExit(Display*, void*) {}

int onEvent(void*, SDL_Event* event) {
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& xEvent = event->syswm.msg->msg.x11.event;
        if (xEvent.type == DestroyNotify && xEvent.xdestroywindow.window == sWindow)
            note(Loss::Window);
    }
    return 1;
}

} // namespace

std::unique_ptr<X11WindowSystem> X11WindowSystem::of(SDL_Window* window) {
    const std::optional<Handles> handles = handlesOf(window);
    if (!handles)
        return nullptr;
    handleErrors();
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(window, handles->display, handles->window));
}

X11WindowSystem::X11WindowSystem(SDL_Window* window, Display* display, unsigned long x11Window)
    : SdlWindowSystem(window), mDisplay(display), mWindow(x11Window) {
    std::array<char*, ATOMS> names{};
    const auto name = [&](AtomName atom, const char* text) { names[atom] = const_cast<char*>(text); };
    name(SUPPORTING_WM_CHECK, "_NET_SUPPORTING_WM_CHECK");
    name(SUPPORTED, "_NET_SUPPORTED");
    name(WM_STATE, "_NET_WM_STATE");
    name(WM_STATE_FULLSCREEN, "_NET_WM_STATE_FULLSCREEN");
    name(WM_STATE_MAXIMIZED_VERT, "_NET_WM_STATE_MAXIMIZED_VERT");
    name(WM_STATE_MAXIMIZED_HORZ, "_NET_WM_STATE_MAXIMIZED_HORZ");
    name(REQUEST_FRAME_EXTENTS, "_NET_REQUEST_FRAME_EXTENTS");
    name(FRAME_EXTENTS, "_NET_FRAME_EXTENTS");
    name(MOTIF_WM_HINTS, "_MOTIF_WM_HINTS");
    XInternAtoms(display, names.data(), static_cast<int>(ATOMS), False, mAtoms.data());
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
    mParent = parentOf(x11Window);
}

std::vector<unsigned long> X11WindowSystem::property(unsigned long window, AtomName name, unsigned long type) const {
    // A window named by another client's property may be gone, which the usual handler would take as fatal.
    ErrorTrap trap(mDisplay);
    ::Atom actualType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(mDisplay, window, mAtoms[name], 0, MOST_PROPERTY_ITEMS, False, type,
                                          &actualType, &format, &count, &left, &data);
    std::vector<unsigned long> items;
    if (status == Success && !trap.caught() && data && actualType == type && format == 32)
        items.assign(reinterpret_cast<const unsigned long*>(data),
                     reinterpret_cast<const unsigned long*>(data) + count);
    if (data)
        XFree(data);
    return items;
}

std::optional<std::vector<unsigned long>> X11WindowSystem::managerSupport() const {
    const Window root = DefaultRootWindow(mDisplay);
    // A window manager names a window of its own on the root, which names itself in turn while that manager runs.
    const std::vector<unsigned long> check = property(root, SUPPORTING_WM_CHECK, XA_WINDOW);
    if (check.size() != 1 || property(check[0], SUPPORTING_WM_CHECK, XA_WINDOW) != check)
        return std::nullopt;
    return property(root, SUPPORTED, XA_ATOM);
}

bool X11WindowSystem::managerSupports(AtomName feature) const {
    const auto support = managerSupport();
    return support && std::ranges::find(*support, mAtoms[feature]) != support->end();
}

void X11WindowSystem::askManager(AtomName type, std::array<long, 5> data) const {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = mWindow;
    request.xclient.message_type = mAtoms[type];
    request.xclient.format = 32;
    std::ranges::copy(data, request.xclient.data.l);
    XSendEvent(mDisplay, DefaultRootWindow(mDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(mDisplay);
}

void X11WindowSystem::askFullscreen(bool fullscreen) const {
    askManager(WM_STATE, {fullscreen ? ADD_STATE : REMOVE_STATE, static_cast<long>(mAtoms[WM_STATE_FULLSCREEN]), 0,
                          ASKED_BY_A_PROGRAM});
}

void X11WindowSystem::setUndecorated(bool undecorated) const {
    const std::array<long, MOTIF_HINTS_ITEMS> hints{MOTIF_GIVES_DECORATIONS, 0, undecorated ? 0 : MOTIF_ALL_DECORATIONS,
                                                    0, 0};
    XChangeProperty(mDisplay, mWindow, mAtoms[MOTIF_WM_HINTS], mAtoms[MOTIF_WM_HINTS], 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints.data()), MOTIF_HINTS_ITEMS);
}

std::vector<unsigned long> X11WindowSystem::sizingStates() const {
    std::vector<unsigned long> sizing = property(mWindow, WM_STATE, XA_ATOM);
    std::erase_if(sizing, [&](unsigned long state) {
        return state != mAtoms[WM_STATE_FULLSCREEN] && state != mAtoms[WM_STATE_MAXIMIZED_VERT] &&
               state != mAtoms[WM_STATE_MAXIMIZED_HORZ];
    });
    std::ranges::sort(sizing);
    return sizing;
}

bool X11WindowSystem::offersFullscreen() const {
    return managerSupports(WM_STATE_FULLSCREEN);
}

std::optional<bool> X11WindowSystem::fullscreenState() const {
    // A manager that has stopped leaves the window's state as it last set it, which nobody keeps any longer.
    if (!offersFullscreen())
        return std::nullopt;
    const std::vector<unsigned long> state = property(mWindow, WM_STATE, XA_ATOM);
    return std::ranges::find(state, mAtoms[WM_STATE_FULLSCREEN]) != state.end();
}

WindowSystem::FrameForecast X11WindowSystem::askFrame() {
    const auto support = managerSupport();
    if (!support)
        return FrameForecast::Unframed;
    if (std::ranges::find(*support, mAtoms[REQUEST_FRAME_EXTENTS]) == support->end())
        return FrameForecast::Unknown;
    askManager(REQUEST_FRAME_EXTENTS);
    return FrameForecast::Asked;
}

unsigned long X11WindowSystem::parentOf(unsigned long window) const {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(mDisplay, window, &root, &parent, &children, &count))
        return None;
    if (children)
        XFree(children);
    return parent;
}

std::optional<WindowFrame> X11WindowSystem::frame() const {
    const std::vector<unsigned long> extents = property(mWindow, FRAME_EXTENTS, XA_CARDINAL);
    if (extents.size() == FRAME_EXTENTS_ITEMS) {
        const auto at = [&](std::size_t index) { return static_cast<int>(extents[index]); };
        return WindowFrame{.top = at(2), .left = at(0), .bottom = at(3), .right = at(1)};
    }
    // A shown window that nobody has put into a frame of its own has none.
    const Window parent = parentOf(mWindow);
    if (parent == None)
        return std::nullopt;
    XWindowAttributes attributes{};
    const bool shown = XGetWindowAttributes(mDisplay, mWindow, &attributes) && attributes.map_state != IsUnmapped;
    return shown && parent == DefaultRootWindow(mDisplay) ? std::optional(WindowFrame{}) : std::nullopt;
}

Rect X11WindowSystem::inside() const {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = None;
    if (XGetWindowAttributes(mDisplay, mWindow, &attributes) &&
        XTranslateCoordinates(mDisplay, mWindow, DefaultRootWindow(mDisplay), 0, 0, &x, &y, &child))
        return {double(x), double(y), double(attributes.width), double(attributes.height)};
    return SdlWindowSystem::inside();
}

void X11WindowSystem::moveInside(const Rect& place) {
    // In one request once it shows: SDL sizes and moves it in two, and waits between them for the manager, so that the
    // window would stand for a while at its new size in its old place. Before it shows, SDL's own calls, so that what
    // it knows of the window's size is right from the first picture.
    if (!isShown())
        return SdlWindowSystem::moveInside(place);
    XMoveResizeWindow(mDisplay, mWindow, static_cast<int>(place.x), static_cast<int>(place.y),
                      static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
    XFlush(mDisplay);
}

void X11WindowSystem::forgetForetoldFrame() {
    XDeleteProperty(mDisplay, mWindow, mAtoms[FRAME_EXTENTS]);
    XFlush(mDisplay);
}

void X11WindowSystem::enterFullscreenFromTheStart() {
    // A manager reads the state that a window has when it first shows, and shows it so; asked once the window shows, as
    // SDL would ask, it would first show the window framed. Even so, some show a window in its frame for its first
    // pictures, at the size that it had or with the title bar over its top, and only then in full screen: but none
    // frames a window of the monitor's size at the monitor's corner that asks for no frame.
    SdlWindowSystem::moveInside(monitorBounds());
    setUndecorated(true);
    std::vector<unsigned long> state = property(mWindow, WM_STATE, XA_ATOM);
    if (std::ranges::find(state, mAtoms[WM_STATE_FULLSCREEN]) == state.end())
        state.push_back(mAtoms[WM_STATE_FULLSCREEN]);
    XChangeProperty(mDisplay, mWindow, mAtoms[WM_STATE], XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state.data()), static_cast<int>(state.size()));
    XFlush(mDisplay);
}

void X11WindowSystem::enterFullscreen() {
    // Asked of the manager itself: SDL would wait up to a tenth of a second for the window to change, and the game
    // would stand still meanwhile, showing the old picture in the new size.
    askFullscreen(true);
}

void X11WindowSystem::leaveFullscreenFor(const std::optional<Rect>& place) {
    // Framed as any window is once out of full screen, also where it showed in full screen without its frame.
    setUndecorated(false);
    // Asked before the leaving too, as some managers hand a window back to the size that it had when it first showed,
    // which is the monitor's for a full-screen start, before they take a move; and again on the one connection after
    // the leaving, so that a manager that takes a move within full screen takes it once the window has left.
    if (place)
        moveInside(*place);
    askFullscreen(false);
    if (place)
        moveInside(*place);
}

void X11WindowSystem::unmaximise() {
    // Asked of the manager itself: SDL asks only where it counts the window as maximised, which it was seen not to do
    // of one that the manager handed back maximised from full screen. Asked whatever the window's state says by now, as
    // a manager may tell that the window has left its full screen before it tells that it is maximised again; it takes
    // the ask after what it was doing, and a state that a window does not have is taken from it as nothing.
    askManager(WM_STATE, {REMOVE_STATE, static_cast<long>(mAtoms[WM_STATE_MAXIMIZED_VERT]),
                          static_cast<long>(mAtoms[WM_STATE_MAXIMIZED_HORZ]), ASKED_BY_A_PROGRAM});
}

void X11WindowSystem::show() {
    // SDL asks the server to show the window, and waits for it to show without a bound, where the ask goes to a running
    // manager that decides: one that stops before it gets to the ask never answers it, and nobody else would. Asked
    // here, it is asked again once no manager runs, and SDL then finds it shown.
    const auto shown = [this] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(mDisplay, mWindow, &attributes) && attributes.map_state != IsUnmapped;
    };
    XMapRaised(mDisplay, mWindow);
    XFlush(mDisplay);
    while (!shown()) {
        // The loop saves and ends the game where the window or the display has gone.
        if (sLoss != Loss::Nothing)
            return;
        if (!managerSupport()) {
            XMapRaised(mDisplay, mWindow);
            XFlush(mDisplay);
        }
        // The server has said that the window shows, which is left for SDL to hear: a manager may have hidden it again
        // since, and SDL's show returns on that news too.
        if (showingToldOf())
            break;
        // Until the server says something, or a while has passed.
        pollfd connection{ConnectionNumber(mDisplay), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(SHOWN_YET_INTERVAL.count()));
    }
    SdlWindowSystem::show();
}

bool X11WindowSystem::showingToldOf() const {
    struct Seen {
        Window window;
        bool shown = false;
    } seen{mWindow};
    // Looks through what has come, and takes none of it.
    const auto look = [](Display*, XEvent* event, XPointer seenSoFar) -> Bool {
        Seen& seen = *reinterpret_cast<Seen*>(seenSoFar);
        seen.shown = seen.shown || (event->type == MapNotify && event->xmap.window == seen.window);
        return False;
    };
    XEvent none;
    XCheckIfEvent(mDisplay, &none, look, reinterpret_cast<XPointer>(&seen));
    return seen.shown;
}

bool X11WindowSystem::showIfSized(Size drawnFor, const std::function<void()>& show) const {
    const auto now = std::chrono::steady_clock::now();
    if (!mLastHeldAt || now - *mLastHeldAt > HELD_AGAIN_AFTER)
        std::fprintf(stderr,
                     "%s: holds the display to show each picture while the window may change size (%zu held so far)\n",
                     program_invocation_short_name, mPicturesHeld);
    mLastHeldAt = now;
    ++mPicturesHeld;
    XGrabServer(mDisplay);
    const auto release = [](Display* held) {
        XUngrabServer(held);
        XFlush(held);
    };
    const std::unique_ptr<Display, decltype(release)> holding(mDisplay, release);
    Window root = None;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    const bool sized = XGetGeometry(mDisplay, mWindow, &root, &x, &y, &width, &height, &border, &depth) &&
                       width == drawnFor.width && height == drawnFor.height;
    if (sized)
        show();
    return sized;
}

void X11WindowSystem::waitForNews(std::chrono::milliseconds within) const {
    if (XPending(mDisplay) > 0)
        return;
    pollfd connection{ConnectionNumber(mDisplay), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(within.count()));
}

std::optional<WindowNews> X11WindowSystem::newsOf(const SDL_Event& event) const {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // SDL tells the rest of the window's news: its place, its size, and whether it shows.
    const XEvent& news = event.syswm.msg->msg.x11.event;
    // SDL passes over a shown window's being taken into another, or given back to the root, as it comes between the
    // window's being hidden and shown again: only the window's being hidden is passed on, by when it has its new
    // parent.
    if ((news.type == ReparentNotify && news.xreparent.window == mWindow) ||
        (news.type == UnmapNotify && news.xunmap.window == mWindow)) {
        const unsigned long parent = parentOf(mWindow);
        return parent != std::exchange(mParent, parent) ? std::optional(WindowNews::Managed) : std::nullopt;
    }
    if (news.type != PropertyNotify || news.xproperty.window != mWindow)
        return std::nullopt;
    if (news.xproperty.atom == mAtoms[FRAME_EXTENTS])
        return WindowNews::Managed;
    if (news.xproperty.atom != mAtoms[WM_STATE])
        return WindowNews::Unplaced;
    const std::vector<unsigned long> before = std::exchange(mSizingStates, sizingStates());
    return mSizingStates != before ? WindowNews::Managed : WindowNews::Unplaced;
}

void X11WindowSystem::Watch::install(Hooks hooks) {
    sHooks = hooks;
    sWatchingProcess = getpid();
    handleErrors();
    XSetIOErrorHandler(onConnectionLost);
}

void X11WindowSystem::Watch::watch(SDL_Window* window) {
    const std::optional<Handles> handles = handlesOf(window);
    if (!handles)
        return;
    Display* const display = handles->display;
    sDisplayName = DisplayString(display);
    sWindow = handles->window;
    sLoss = Loss::Nothing;
    sDisplay = display;
    XSetIOErrorExitHandler(display, onConnectionExit, nullptr);
    int opcode = 0, firstEvent = 0, firstError = 0;
    sGlxErrors = XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError) ? firstError : -1;
    // A window that another program destroys says so only in an event that SDL passes over.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_DelEventWatch(onEvent, nullptr);
    SDL_AddEventWatch(onEvent, nullptr);
}

DisplayWatch::Loss X11WindowSystem::Watch::loss() {
    return sLoss;
}

bool X11WindowSystem::Watch::confirmLoss() {
    if (sLoss != Loss::Window)
        return sLoss != Loss::Nothing;
    Display* const display = sDisplay;
    ErrorTrap trap(display);
    XWindowAttributes attributes{};
    const bool stands = XGetWindowAttributes(display, sWindow, &attributes) != 0 && !trap.caught();
    // Unless the connection has been lost meanwhile.
    if (Loss window = Loss::Window; stands)
        sLoss.compare_exchange_strong(window, Loss::Nothing);
    return sLoss != Loss::Nothing;
}

const std::string& X11WindowSystem::Watch::displayName() {
    return sDisplayName;
}

} // namespace engine
