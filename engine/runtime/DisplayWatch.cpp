#include "engine/runtime/DisplayWatch.h"

#include "engine/audio/Mixer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/X11WindowSystem.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

[[noreturn]] void leave(int status) {
    // As at every end of the game: the sound stops before the process goes, not in the middle of a buffer.
    mixer().closeDevice();
    std::fflush(nullptr);
    std::_Exit(status);
}

// While the game runs, its loop saves and ends it; once it has quit there is nothing left to save.
bool gameEndsItself() {
    return Runtime::exists() && !runtime().hasQuit();
}

void endAtOnce() {
    leave(EXIT_FAILURE);
}

// Does nothing, unlike SIGPIPE's own end of the process; and unlike an ignored signal, the programs that the game
// starts do not inherit it.
void onBrokenPipe(int) {}

} // namespace

void DisplayWatch::install() {
    X11WindowSystem::Watch::install({.gameEndsItself = gameEndsItself, .endAtOnce = endAtOnce});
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
    X11WindowSystem::Watch::watch(window);
}

DisplayWatch::Loss DisplayWatch::loss() {
    return X11WindowSystem::Watch::loss();
}

bool DisplayWatch::confirmLoss() {
    return X11WindowSystem::Watch::confirmLoss();
}

void DisplayWatch::endRun(Runtime& runtime, const std::function<void()>& afterSaving) {
    const bool displayLost = loss() == Loss::Connection;
    const std::string what = displayLost ? "lost the connection to display " + X11WindowSystem::Watch::displayName()
                                         : "another program closed the window";
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    // A run that has ended by itself has saved what it would, and ends with its own status.
    if (!runtime.hasQuit()) {
        // Before the save, so that a failure in it is not shown in a window.
        runtime.quit(displayLost ? EXIT_FAILURE : EXIT_SUCCESS);
        runtime.requestQuit();
    }
    afterSaving();
    leave(runtime.exitStatus());
}

} // namespace engine
