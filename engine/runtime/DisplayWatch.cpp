#include "engine/runtime/DisplayWatch.h"

#include "engine/audio/Mixer.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

using Loss = DisplayWatch::Loss;

// Xlib's handlers take no owner, so what they note lives here.
std::atomic<Display*> sDisplay = nullptr;
std::atomic<Window> sWindow = None;
std::atomic<Loss> sLoss = Loss::Nothing;
/// GLX numbers its errors from a base of its own, none where the server has no GLX: its bad drawable and bad window.
std::atomic<int> sGlxErrors = -1;
constexpr int GLX_BAD_DRAWABLE = 2;
constexpr int GLX_BAD_WINDOW = 12;
/// Kept while the connection works: the line that says it is lost names it.
std::string sDisplayName;
XErrorHandler sPreviousErrorHandler = nullptr;

/// A lost display outranks the window that goes with it.
void note(Loss loss) {
    for (Loss noted = sLoss; noted < loss && !sLoss.compare_exchange_weak(noted, loss);) {
    }
}

[[noreturn]] void leave(int status) {
    // As at every end of the game: the sound stops before the process goes, not in the middle of a buffer.
    mixer().closeDevice();
    std::fflush(nullptr);
    std::_Exit(status);
}

bool namesNoWindow(const XErrorEvent& error) {
    const int glx = sGlxErrors;
    return error.error_code == BadWindow || error.error_code == BadDrawable ||
           (glx >= 0 && (error.error_code == glx + GLX_BAD_DRAWABLE || error.error_code == glx + GLX_BAD_WINDOW));
}

int onError(Display* display, XErrorEvent* error) {
    // Once the window is gone, whatever SDL and the GL driver still ask about it, and of what hung on it, fails.
    if (display == sDisplay && (sLoss != Loss::Nothing || (error->resourceid == sWindow && namesNoWindow(*error)))) {
        note(Loss::Window);
        return 0;
    }
    return sPreviousErrorHandler(display, error);
}

int onConnectionLost(Display* display) {
    // While the game runs, its loop saves and ends it. Once it has quit, or on a connection that is not watched, there
    // is nothing to save, and nothing that talks to the display may run again.
    if (display == sDisplay && Runtime::exists() && !runtime().hasQuit()) {
        note(Loss::Connection);
        return 0;
    }
    std::fprintf(stderr, "%s: lost the connection to display %s\n", program_invocation_short_name,
                 DisplayString(display));
    leave(EXIT_FAILURE);
}

// Does nothing, unlike SIGPIPE's own end of the process; and unlike an ignored signal, the programs that the game
// starts do not inherit it.
void onBrokenPipe(int) {}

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

void DisplayWatch::install() {
    if (sPreviousErrorHandler)
        return;
    sPreviousErrorHandler = XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
    // A write to a server that has gone raises SIGPIPE, which would end the process before Xlib hears of it.
    struct sigaction brokenPipe {};
    if (sigaction(SIGPIPE, nullptr, &brokenPipe) == 0 && brokenPipe.sa_handler == SIG_DFL) {
        brokenPipe.sa_handler = onBrokenPipe;
        sigemptyset(&brokenPipe.sa_mask);
        brokenPipe.sa_flags = SA_RESTART;
        sigaction(SIGPIPE, &brokenPipe, nullptr);
    }
}

void DisplayWatch::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* const display = info.info.x11.display;
    sDisplayName = DisplayString(display);
    sWindow = info.info.x11.window;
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

DisplayWatch::Loss DisplayWatch::loss() {
    return sLoss;
}

bool DisplayWatch::confirmLoss() {
    if (sLoss != Loss::Window)
        return sLoss != Loss::Nothing;
    // A window that is gone raises one more error here, which changes nothing.
    XWindowAttributes attributes{};
    const bool stands = XGetWindowAttributes(sDisplay, sWindow, &attributes) != 0;
    XSync(sDisplay, False);
    if (stands && sLoss == Loss::Window)
        sLoss = Loss::Nothing;
    return !stands || sLoss != Loss::Nothing;
}

void DisplayWatch::endRun(Runtime& runtime, const std::function<void()>& afterSaving) {
    const bool displayLost = loss() == Loss::Connection;
    const std::string what =
        displayLost ? "lost the connection to display " + sDisplayName : "another program closed the window";
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    // Before the save, so that a failure in it is not shown in a window.
    runtime.quit(displayLost ? EXIT_FAILURE : EXIT_SUCCESS);
    runtime.requestQuit();
    afterSaving();
    leave(runtime.exitStatus());
}

} // namespace engine
