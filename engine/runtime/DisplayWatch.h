#pragma once

#include <functional>

struct SDL_Window;

namespace engine {

class Runtime;

/// Keeps the X server from ending the game behind its back. Xlib ends the process at once where the connection to the
/// display is lost, or where a request names a window that another program has destroyed: nothing is saved, and the
/// sound device still plays while the process's statics are freed. Here either is noted instead, and ends the game as
/// a quit does; a connection lost once the game has quit ends the process at once, as there is nothing left to save.
/// The watch is on Xlib's handlers and SIGPIPE, which are the whole process's and stay for the rest of it.
class DisplayWatch {
public:
    enum class Loss { Nothing, Window, Connection };

    /// Before the video driver connects, so that SDL's own error handler hands on to this one what it leaves.
    static void install();
    /// Watches `window` and the connection that it is on, where that is an X server's.
    static void watch(SDL_Window* window);
    static Loss loss();
    /// Asks the server whether the loss noted holds, and forgets one that does not: an error that names the window may
    /// also come while the window stands, where a request crossed a change of it. True where the loss holds.
    static bool confirmLoss();
    /// Says what happened on stderr, saves as a quit does unless the run has ended by itself, runs `afterSaving` and
    /// ends the process, once the sound has stopped. The window is not torn down: on a lost connection nothing that
    /// talks to the display can be trusted, and SDL waits for ever for a destroyed window to hide.
    [[noreturn]] static void endRun(Runtime& runtime, const std::function<void()>& afterSaving);
};

} // namespace engine
