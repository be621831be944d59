/*
 * Acts on windows that belong to other programs, over an Xlib connection of its own that lasts as
 * long as the object. Xlib queues requests, so the methods that change something end in XSync,
 * which returns once the server has processed them. The two methods that wait read this
 * connection's event queue through awaitEvent, which drops whatever its caller does not want. They
 * also share the event mask on the root window, which each XSelectInput replaces whole: ping
 * leaves it empty, so takeRequestsToShow has to come after any ping.
 */
#include "tests/shells/desktop/AnotherClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdexcept>

namespace runevale {

AnotherClient::AnotherClient(const std::string& display) : mDisplay(XOpenDisplay(display.c_str())) {
    // A constructor that throws runs no destructor, so XCloseDisplay never gets a null display.
    if (!mDisplay)
        throw std::runtime_error("cannot reach the X server at " + display);
}

AnotherClient::~AnotherClient() {
    XCloseDisplay(mDisplay);
}

void AnotherClient::destroyWindow(WindowId window) {
    XDestroyWindow(mDisplay, window);
    XSync(mDisplay, False);
}

void AnotherClient::sendDestroyNotice(WindowId window) {
    XEvent event{};
    event.xdestroywindow.type = DestroyNotify;
    event.xdestroywindow.event = window;
    event.xdestroywindow.window = window;
    // Goes to the clients that selected StructureNotifyMask on the window, while the window itself
    // stays as it is.
    XSendEvent(mDisplay, window, False, StructureNotifyMask, &event);
    XSync(mDisplay, False);
}

void AnotherClient::resizeWindow(WindowId window, int width, int height) {
    XResizeWindow(mDisplay, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(mDisplay, False);
}

void AnotherClient::maximise(WindowId window) {
    // To add the states, on the player's behalf.
    constexpr long ADD_STATE = 1, ASKED_BY_THE_PLAYER = 2;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(mDisplay, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = ADD_STATE;
    request.xclient.data.l[1] = static_cast<long>(XInternAtom(mDisplay, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    request.xclient.data.l[2] = static_cast<long>(XInternAtom(mDisplay, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    request.xclient.data.l[3] = ASKED_BY_THE_PLAYER;
    // Sent to the root, where a window manager listens with these masks; the target is named in
    // the event's window field. The XSync after it covers the server's part only, so the manager
    // may not have acted yet on return.
    XSendEvent(mDisplay, DefaultRootWindow(mDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XSync(mDisplay, False);
}

bool AnotherClient::ping(WindowId window, std::chrono::milliseconds within) {
    const Window root = DefaultRootWindow(mDisplay);
    const Atom protocols = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(mDisplay, "_NET_WM_PING", False);
    // The answer goes to the root, to whoever watches what happens below it.
    XSelectInput(mDisplay, root, SubstructureNotifyMask);
    // A time of its own, to tell its answer from those to other pings.
    static long sPings = 0;
    // If the first ping, stamped 1, times out and its answer comes during the second, the
    // comparison of 1 with 2 turns it down.
    const long stamp = ++sPings;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(pingAtom);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    // With an empty mask the event goes to the client that created the window, whatever events
    // that client selected.
    XSendEvent(mDisplay, window, False, NoEventMask, &event);
    XFlush(mDisplay);

    const bool answered = awaitEvent(within, [&](const XEvent& answer) {
        return answer.type == ClientMessage && answer.xclient.message_type == protocols &&
               static_cast<Atom>(answer.xclient.data.l[0]) == pingAtom && answer.xclient.data.l[1] == stamp &&
               static_cast<WindowId>(answer.xclient.data.l[2]) == window;
    });
    // Keeps later changes below the root from piling up in the queue unread.
    XSelectInput(mDisplay, root, NoEventMask);
    return answered;
}

void AnotherClient::move(WindowId window, int x, int y) {
    XMoveWindow(mDisplay, window, x, y);
    XSync(mDisplay, False);
}

void AnotherClient::setAtoms(WindowId window, const std::string& name, const std::vector<std::string>& atoms) {
    std::vector<long> items;
    for (const std::string& atom : atoms)
        items.push_back(static_cast<long>(XInternAtom(mDisplay, atom.c_str(), False)));
    setProperty(window, name, XA_ATOM, items);
}

void AnotherClient::setCardinals(WindowId window, const std::string& name, const std::vector<long>& items) {
    setProperty(window, name, XA_CARDINAL, items);
}

void AnotherClient::setProperty(WindowId window, const std::string& name, unsigned long type,
                                const std::vector<long>& items) {
    // Format 32 means an array of longs to Xlib, even where a long has 64 bits: three items take
    // 24 bytes here but 12 on the server. An empty list leaves the property in place with no
    // items.
    XChangeProperty(mDisplay, window, XInternAtom(mDisplay, name.c_str(), False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
    XSync(mDisplay, False);
}

void AnotherClient::takeRequestsToShow() {
    // The server grants this mask on a window to one client at a time, so no window manager may be
    // running on the display.
    XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureRedirectMask);
    XSync(mDisplay, False);
}

bool AnotherClient::askedToShow(std::chrono::milliseconds within) {
    return awaitEvent(within, [](const XEvent& request) { return request.type == MapRequest; });
}

bool AnotherClient::awaitEvent(std::chrono::milliseconds within, const std::function<bool(const XEvent&)>& wanted) {
    // With a time of zero the loop never starts, and even an event already queued goes unseen.
    for (const auto until = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < until;) {
        // XNextEvent blocks without limit on an empty queue, so it is called only when something
        // is pending. The poll wakes early on new data and otherwise returns after 10 ms, which
        // bounds how far the wait can overrun.
        if (XPending(mDisplay) == 0) {
            pollfd connection{ConnectionNumber(mDisplay), POLLIN, 0};
            poll(&connection, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(mDisplay, &event);
        if (wanted(event))
            return true;
    }
    return false;
}

void AnotherClient::takeIn(WindowId window) {
    XWindowAttributes attributes{};
    Window child = None;
    int x = 0, y = 0;
    XGetWindowAttributes(mDisplay, window, &attributes);
    XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), 0, 0, &x, &y, &child);
    const Window holder =
        XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), x, y, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), 0, 0, 0);
    // When this connection closes, the server destroys the holder and everything in it; the save
    // set makes it move the window back out first.
    XAddToSaveSet(mDisplay, window);
    XMapWindow(mDisplay, holder);
    XReparentWindow(mDisplay, window, holder, 0, 0);
    XSync(mDisplay, False);
}

} // namespace runevale
