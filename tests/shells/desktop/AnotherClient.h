#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;
union _XEvent;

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

    /// Moves the window, as a tool of the desktop may, without a word to its manager.
    void move(WindowId window, int x, int y);
    /// Writes a property of the window, named as X names it ("_NET_WM_STATE"), as a manager writes its state and frame
    /// there: of atoms, given by their names, or of numbers.
    void setAtoms(WindowId window, const std::string& name, const std::vector<std::string>& atoms);
    void setCardinals(WindowId window, const std::string& name, const std::vector<long>& items);
    /// Takes the requests of other programs to show their windows, as a window manager does, which the server then
    /// leaves to it: for as long as this client lasts.
    void takeRequestsToShow();
    /// Whether a program has asked to show a window since, within that long.
    bool askedToShow(std::chrono::milliseconds within);
    /// Takes the window into a window of its own at the same place, as a manager does as it frames it, and gives it
    /// back to the root at once where this client goes.
    void takeIn(WindowId window);

private:
    /// Whether an event that `wanted` takes comes within that long; the others that come meanwhile are passed over.
    bool awaitEvent(std::chrono::milliseconds within, const std::function<bool(const _XEvent&)>& wanted);
    void setProperty(WindowId window, const std::string& name, unsigned long type, const std::vector<long>& items);

    _XDisplay* mDisplay;
};

} // namespace runevale
