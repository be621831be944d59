#pragma once

#include <chrono>
#include <string>

struct _XDisplay;

namespace runevale {

/// Another program on an X server, with a connection of its own, that does to a window what a desktop's tools do.
class AnotherClient {
public:
    using WindowId = unsigned long;

    /// On the display that DISPLAY would name so.
    explicit AnotherClient(const std::string& display);
    AnotherClient(const AnotherClient&) = delete;
    AnotherClient& operator=(const AnotherClient&) = delete;
    ~AnotherClient();

    /// Destroys the window at once, as closing it by force does, and returns once the server has.
    void destroyWindow(WindowId window);
    /// Tells the window's program that the window has been destroyed, where it has not: a false alarm.
    void sendDestroyNotice(WindowId window);
    /// Sizes the window's inside, where it stands, as a desktop's tool that lays windows out does, and returns once the
    /// server has taken the request.
    void resizeWindow(WindowId window, int width, int height);
    /// Asks the window manager to maximise the window, as the desktop's taskbar does for the player.
    void maximise(WindowId window);
    /// Pings the window's program as a window manager does, and says whether it answered within that long. One that
    /// answers has taken every event that came to it before the ping.
    bool ping(WindowId window, std::chrono::milliseconds within);

private:
    _XDisplay* mDisplay;
};

} // namespace runevale
