#pragma once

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

private:
    _XDisplay* mDisplay;
};

} // namespace runevale
