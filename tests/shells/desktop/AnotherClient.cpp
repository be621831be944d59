#include "tests/shells/desktop/AnotherClient.h"

#include <X11/Xlib.h>
#include <stdexcept>

namespace runevale {

AnotherClient::AnotherClient(const std::string& display) : mDisplay(XOpenDisplay(display.c_str())) {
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

} // namespace runevale
