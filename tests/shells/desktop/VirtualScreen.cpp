#include "tests/shells/desktop/VirtualScreen.h"

#include "tests/shells/trails/PictureProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <span>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto SERVER_START_TIME = 20s;
// What is tested starts only once the manager runs: a loaded machine has taken it over 10 s to start one.
constexpr auto MANAGER_START_TIME = 30s;
constexpr auto PANEL_TIME = 1s;

/// Windows come and go between two questions about them; a question about one that has gone is no failure here.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

/// Waits for the server to say which display it took, as it does once it takes connections.
std::string readDisplayNumber(int descriptor) {
    std::string number;
    for (const auto until = Clock::now() + SERVER_START_TIME; Clock::now() < until;) {
        pollfd waiting{descriptor, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(descriptor, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    throw std::runtime_error("the X server did not start");
}

bool hasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                       &left, &data);
    if (data)
        XFree(data);
    return count == 1;
}

void setWindows(Display* display, Window window, const char* name, Atom type, std::span<const unsigned long> items) {
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
}

/// The names that a window manager puts on the root, without a manager behind them, saying that it supports these.
void pretendToManage(Display* display, std::span<const char* const> support) {
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    const std::array<unsigned long, 1> named{check};
    setWindows(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, named);
    setWindows(display, check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, named);
    std::vector<unsigned long> supported;
    for (const char* name : support)
        supported.push_back(XInternAtom(display, name, False));
    setWindows(display, root, "_NET_SUPPORTED", XA_ATOM, supported);
    XSync(display, False);
}

constexpr std::array<const char*, 2> NO_FULLSCREEN{"_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE"};
constexpr std::array<const char*, 3> NO_ANSWERS{"_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE",
                                                "_NET_REQUEST_FRAME_EXTENTS"};

/// Fluxbox's settings, which it reads from a folder of its own in its home: no toolbar, nothing drawn on the root,
/// whose weave must show, and no keys or menu of its own. It replaces settings that name no version with its usual
/// ones.
void writeFluxboxSettings(const std::filesystem::path& home) {
    const std::filesystem::path folder = home / ".fluxbox";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "init") << "session.configVersion: 13\n"
                                   << "session.screen0.toolbar.visible: false\n"
                                   << "session.styleOverlay: ~/.fluxbox/overlay\n"
                                   << "session.keyFile: ~/.fluxbox/keys\n"
                                   << "session.menuFile: ~/.fluxbox/menu\n";
    std::ofstream(folder / "overlay") << "background: none\n";
    std::ofstream(folder / "keys");
    std::ofstream(folder / "menu");
}

/// A window manager's process, with settings of its own, whatever the user's are, so that its frame is always the
/// same; and no session bus, which these X servers come without.
ChildProcess::Options managerOptions(VirtualScreen::Manager manager, const std::string& display,
                                     const std::filesystem::path& logs) {
    const std::filesystem::path settings = logs / "manager";
    ChildProcess::Options options{.command = {},
                                  .environment = {{"DISPLAY", display},
                                                  {"XDG_CONFIG_HOME", settings.string()},
                                                  {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                                  {"GSETTINGS_BACKEND", "memory"}},
                                  .output = logs / "manager.log"};
    switch (manager) {
    case VirtualScreen::Manager::Openbox: options.command = {"openbox"}; break;
    case VirtualScreen::Manager::Metacity: options.command = {"metacity"}; break;
    case VirtualScreen::Manager::Fluxbox:
        options.command = {"fluxbox"};
        // Which reads its settings from its home.
        writeFluxboxSettings(settings);
        options.environment["HOME"] = settings.string();
        break;
    default: throw std::logic_error("not a window manager that runs");
    }
    return options;
}

/// The frame that the window manager says it has put around a window, where it says so.
std::optional<std::array<long, 4>> frameExtents(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                       &type, &format, &count, &left, &data);
    std::optional<std::array<long, 4>> extents;
    if (data && type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* items = reinterpret_cast<const long*>(data);
        extents = {items[0], items[1], items[2], items[3]};
    }
    if (data)
        XFree(data);
    return extents;
}

/// The room that the manager leaves beside the panels, as it says.
std::optional<ScreenBox> workArea(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False), 0, 4, False,
                       XA_CARDINAL, &type, &format, &count, &left, &data);
    std::optional<ScreenBox> area;
    if (data && type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* items = reinterpret_cast<const long*>(data);
        area = ScreenBox{int(items[0]), int(items[1]), int(items[2]), int(items[3])};
    }
    if (data)
        XFree(data);
    return area;
}

bool hasClass(Display* display, Window window, const std::string& className, bool shownOnly) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool matches = hint.res_class && className == hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
    XWindowAttributes attributes{};
    return matches &&
           (!shownOnly || (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable));
}

/// The first window, depth first, among those below `parent` that `matches`.
std::optional<Window> findBelow(Display* display, Window parent, const std::function<bool(Window)>& matches) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = matches(children[i]) ? children[i] : findBelow(display, children[i], matches);
    if (children)
        XFree(children);
    return found;
}

/// A window among those below `parent` that shows and names another as the window that it stands for.
std::optional<Window> findDialogBelow(Display* display, Window parent) {
    return findBelow(display, parent, [display](Window window) {
        Window standsFor = None;
        XWindowAttributes attributes{};
        return XGetTransientForHint(display, window, &standsFor) && standsFor != None &&
               XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    });
}

/// The root's weave, laid before any window shows.
void weaveRoot(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Pixmap tile = XCreatePixmap(display, root, 2, 2, static_cast<unsigned>(DefaultDepth(display, 0)));
    const GC context = XCreateGC(display, tile, 0, nullptr);
    for (const auto& [x, y, colour] : {std::tuple{0, 0, PictureProbe::WEAVE_LIGHT},
                                       {1, 1, PictureProbe::WEAVE_LIGHT},
                                       {1, 0, PictureProbe::WEAVE_DARK},
                                       {0, 1, PictureProbe::WEAVE_DARK}}) {
        XSetForeground(display, context, colour);
        XDrawPoint(display, tile, context, x, y);
    }
    XSetWindowBackgroundPixmap(display, root, tile);
    XClearWindow(display, root);
    XFreeGC(display, context);
    XFreePixmap(display, tile);
    XSync(display, False);
}

} // namespace

VirtualScreen::VirtualScreen(int width, int height, Manager manager, const std::filesystem::path& logs)
    : mWidth(width), mHeight(height) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    mServer = std::make_unique<ChildProcess>(
        ChildProcess::Options{.command = {"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                          fmt::format("{}x{}x24", width, height), "-nolisten", "tcp", "-noreset"},
                              .output = logs / "server.log",
                              .sharedDescriptor = ends[1],
                              // Killed, it would leave its socket behind.
                              .endSignal = SIGTERM});
    close(ends[1]);
    try {
        mName = ":" + readDisplayNumber(ends[0]);
    } catch (...) {
        close(ends[0]);
        throw;
    }
    close(ends[0]);
    // The trail of a window looks at it from a thread of its own.
    XInitThreads();
    mDisplay = XOpenDisplay(mName.c_str());
    if (!mDisplay)
        throw std::runtime_error("cannot reach the X server at " + mName);
    XSetErrorHandler(ignoreError);
    weaveRoot(mDisplay);
    if (manager == Manager::WithoutFullscreen || manager == Manager::WithoutAnswers)
        pretendToManage(mDisplay, manager == Manager::WithoutFullscreen ? std::span<const char* const>(NO_FULLSCREEN)
                                                                        : std::span<const char* const>(NO_ANSWERS));
    if (manager != Manager::Openbox && manager != Manager::Metacity && manager != Manager::Fluxbox)
        return;
    mManager = std::make_unique<ChildProcess>(managerOptions(manager, mName, logs));
    const auto until = Clock::now() + MANAGER_START_TIME;
    while (!hasWindowManager(mDisplay)) {
        if (Clock::now() > until)
            throw std::runtime_error("the window manager did not start");
        std::this_thread::sleep_for(50ms);
    }
}

VirtualScreen::~VirtualScreen() {
    mManager.reset();
    stopServer();
}

bool VirtualScreen::composites() const {
    return XGetSelectionOwner(mDisplay, XInternAtom(mDisplay, "_NET_WM_CM_S0", False)) != None;
}

void VirtualScreen::stopServer() {
    // First, or else Xlib would end this process where the connection breaks.
    if (mDisplay)
        XCloseDisplay(std::exchange(mDisplay, nullptr));
    mServer.reset();
}

std::optional<ScreenBox> topLevelBox(Display* display, Window window) {
    Window top = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &root, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        top = parent;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, top, &attributes))
        return std::nullopt;
    const int border = attributes.border_width;
    return ScreenBox{attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border};
}

std::optional<VirtualScreen::WindowId> findWindowBelow(_XDisplay* display, VirtualScreen::WindowId parent,
                                                       const std::string& className, bool shownOnly) {
    return findBelow(display, parent, [&](Window window) { return hasClass(display, window, className, shownOnly); });
}

std::optional<VirtualScreen::WindowId> VirtualScreen::findWindow(const std::string& className) const {
    return findWindowBelow(mDisplay, DefaultRootWindow(mDisplay), className, true);
}

std::optional<VirtualScreen::WindowId> VirtualScreen::findDialog() const {
    return findDialogBelow(mDisplay, DefaultRootWindow(mDisplay));
}

ScreenBox VirtualScreen::inside(WindowId window) const {
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(mDisplay, window, &attributes) ||
        !XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), 0, 0, &x, &y, &child))
        return {};
    return {x, y, attributes.width, attributes.height};
}

std::optional<ScreenBox> VirtualScreen::shownInside(WindowId window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(mDisplay, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    return inside(window);
}

ScreenBox VirtualScreen::outside(WindowId window) const {
    // Some managers make the frame's window larger than the frame that shows, for a shadow or a border to grip.
    if (const auto extents = frameExtents(mDisplay, window)) {
        const auto [left, right, top, bottom] = *extents;
        const ScreenBox in = inside(window);
        return {in.x - int(left), in.y - int(top), in.width + int(left + right), in.height + int(top + bottom)};
    }
    // Others put each window into a frame of its own, a child of the root.
    return topLevelBox(mDisplay, window).value_or(ScreenBox{});
}

std::uint32_t VirtualScreen::colourAt(int x, int y) const {
    XImage* image = XGetImage(mDisplay, DefaultRootWindow(mDisplay), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const auto colour = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return colour;
}

bool VirtualScreen::showsRootAt(int x, int y) const {
    const std::uint32_t colour = colourAt(x, y);
    return colour == PictureProbe::WEAVE_LIGHT || colour == PictureProbe::WEAVE_DARK;
}

void VirtualScreen::pauseManager() {
    mManager->signal(SIGSTOP);
}

void VirtualScreen::resumeManager() {
    mManager->signal(SIGCONT);
}

void VirtualScreen::killManager() {
    mManager.reset();
}

ScreenBox VirtualScreen::addPanel(int height) {
    const Window panel =
        XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, mHeight - height, static_cast<unsigned>(mWidth),
                            static_cast<unsigned>(height), 0, 0, 0x808080);
    const std::array<unsigned long, 1> dock{XInternAtom(mDisplay, "_NET_WM_WINDOW_TYPE_DOCK", False)};
    setWindows(mDisplay, panel, "_NET_WM_WINDOW_TYPE", XA_ATOM, dock);
    // Left, right, top and bottom, then where along each side it lies.
    const std::array<unsigned long, 12> strut{0, 0, 0, static_cast<unsigned long>(height),    0, 0, 0, 0,
                                              0, 0, 0, static_cast<unsigned long>(mWidth - 1)};
    setWindows(mDisplay, panel, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL, strut);
    const ScreenBox room{0, 0, mWidth, mHeight - height};
    // A manager that is still starting may take the panel in before it keeps room for panels, so it is shown again
    // until the manager says what room it leaves.
    for (const auto until = Clock::now() + MANAGER_START_TIME; Clock::now() < until;) {
        XUnmapWindow(mDisplay, panel);
        XMapWindow(mDisplay, panel);
        XSync(mDisplay, False);
        for (const auto retry = Clock::now() + PANEL_TIME; Clock::now() < retry; std::this_thread::sleep_for(20ms))
            if (workArea(mDisplay) == room)
                return room;
    }
    throw std::runtime_error("the window manager did not keep the room of the panel");
}

void VirtualScreen::cover() {
    const Window root = DefaultRootWindow(mDisplay);
    const unsigned long black = BlackPixel(mDisplay, DefaultScreen(mDisplay));
    const Window cover = XCreateSimpleWindow(mDisplay, root, 0, 0, static_cast<unsigned>(mWidth),
                                             static_cast<unsigned>(mHeight), 0, black, black);
    XMapRaised(mDisplay, cover);
    XSync(mDisplay, False);
}

void VirtualScreen::click(int x, int y) {
    XTestFakeMotionEvent(mDisplay, -1, x, y, CurrentTime);
    XSync(mDisplay, False);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(mDisplay, Button1, True, CurrentTime);
    XSync(mDisplay, False);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(mDisplay, Button1, False, CurrentTime);
    XSync(mDisplay, False);
}

void VirtualScreen::press(WindowId window, const std::string& key) {
    const ScreenBox box = inside(window);
    XTestFakeMotionEvent(mDisplay, -1, box.x + box.width / 2, box.y + box.height / 2, CurrentTime);
    XSetInputFocus(mDisplay, window, RevertToPointerRoot, CurrentTime);
    XSync(mDisplay, False);
    std::this_thread::sleep_for(50ms);
    const KeyCode code = XKeysymToKeycode(mDisplay, XStringToKeysym(key.c_str()));
    XTestFakeKeyEvent(mDisplay, code, True, CurrentTime);
    XSync(mDisplay, False);
    std::this_thread::sleep_for(50ms);
    XTestFakeKeyEvent(mDisplay, code, False, CurrentTime);
    XSync(mDisplay, False);
}

} // namespace runevale
