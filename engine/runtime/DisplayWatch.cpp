#include "engine/runtime/DisplayWatch.h"

#include "engine/audio/Mixer.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <atomic>
#include <cerrno>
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
/// Kept while the connection works: the line that says it is lost names it.
std::string sDisplayName;
XErrorHandler sPreviousErrorHandler = nullptr;

/// A lost display outranks the window that goes with it.
void note(Loss loss) {
    for (Loss noted = sLoss; noted < loss && !sLoss.compare_exchange_weak(noted, loss);) {
    }
}

int onError(Display* display, XErrorEvent* error) {
    // Once the window is gone, whatever SDL and the GL driver still ask about it, and of what hung on it, fails.
    if (display == sDisplay && (error->resourceid == sWindow || sLoss != Loss::Nothing)) {
        note(Loss::Window);
        return 0;
    }
    return sPreviousErrorHandler(display, error);
}

int onConnectionLost(Display* display) {
    if (display != sDisplay) {
        // Xlib ends the process after this returns, on a connection that has no exit handler of ours.
        std::fprintf(stderr, "%s: lost the connection to display %s\n", program_invocation_short_name,
                     DisplayString(display));
        std::exit(EXIT_FAILURE);
    }
    note(Loss::Connection);
    return 0;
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

void DisplayWatch::install() {
    if (sPreviousErrorHandler)
        return;
    sPreviousErrorHandler = XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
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
    // A window that another program destroys says so only in an event that SDL passes over.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_DelEventWatch(onEvent, nullptr);
    SDL_AddEventWatch(onEvent, nullptr);
}

DisplayWatch::Loss DisplayWatch::loss() {
    return sLoss;
}

void DisplayWatch::endRun(Runtime& runtime) {
    const bool displayLost = loss() == Loss::Connection;
    const std::string what =
        displayLost ? "lost the connection to display " + sDisplayName : "another program closed the window";
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    // Before the save, so that a failure in it is not shown in a window.
    runtime.quit(displayLost ? EXIT_FAILURE : EXIT_SUCCESS);
    runtime.requestQuit();
    // The sound's thread reads what the process would free on its way out.
    mixer().closeDevice();
    std::fflush(nullptr);
    std::_Exit(runtime.exitStatus());
}

} // namespace engine
