#include "engine/runtime/VideoDrivers.h"

#include "engine/data/Error.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Where the Wayland client library would find no socket at all, and says so on stderr before giving up.
bool waylandIsOutOfReach() {
    return variable("WAYLAND_SOCKET").empty() && !variable("WAYLAND_DISPLAY").starts_with('/') &&
           variable("XDG_RUNTIME_DIR").empty();
}

bool showsWindows(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && !(driver == "wayland" && waylandIsOutOfReach());
}

/// SDL's own order, less the drivers that show nothing.
std::string windowDrivers() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (showsWindows(driver))
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    return drivers;
}

std::string unreachable() {
    const std::string_view x11 = variable("DISPLAY");
    const std::string_view wayland = variable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display: DISPLAY is not set";
    if (wayland.empty())
        return "cannot open display " + std::string(x11);
    if (x11.empty())
        return "cannot reach the Wayland display " + std::string(wayland);
    return "cannot open display " + std::string(x11) + " nor the Wayland display " + std::string(wayland);
}

/// A driver that SDL_VIDEODRIVER names may not exist in this build, or fail for a reason of its own: SDL's says which.
std::string unstartable(std::string_view named) {
    std::string built;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index)
        built.append(built.empty() ? "" : ", ").append(SDL_GetVideoDriver(index));
    return fmt::format("cannot start the video driver {}: {} (the video drivers of this build: {})", named,
                       SDL_GetError(), built);
}

} // namespace

void VideoDrivers::startForWindows() {
    const std::string_view named = variable("SDL_VIDEODRIVER");
    if (named.empty()) {
        const std::string drivers = windowDrivers();
        if (drivers.empty())
            throw Error(unreachable());
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(named.empty() ? unreachable() : unstartable(named));
}

} // namespace engine
