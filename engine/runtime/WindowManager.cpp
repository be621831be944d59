#include "engine/runtime/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <span>
#include <vector>

namespace engine {
namespace {

bool sawError = false;

int noteError(Display*, XErrorEvent*) {
    sawError = true;
    return 0;
}

/// The 32-bit items of a window's property, or none where it has none or is gone.
class Property {
public:
    Property(Display* display, Window window, const char* name, Atom type) {
        const Atom property = XInternAtom(display, name, True);
        if (property == None)
            return;
        // A window named by another client's property may be gone, which the usual handler would take as fatal.
        XSync(display, False);
        sawError = false;
        const auto previous = XSetErrorHandler(noteError);
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, property, 0, MAX_ITEMS, False, type, &actualType,
                                              &format, &count, &left, &data);
        XSync(display, False);
        XSetErrorHandler(previous);
        if (status == Success && !sawError && data && actualType == type && format == 32)
            mItems.assign(reinterpret_cast<const unsigned long*>(data),
                          reinterpret_cast<const unsigned long*>(data) + count);
        if (data)
            XFree(data);
    }

    std::span<const unsigned long> items() const { return mItems; }

private:
    static constexpr long MAX_ITEMS = 1024;
    std::vector<unsigned long> mItems;
};

} // namespace

bool WindowManager::offersFullscreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    const Window root = DefaultRootWindow(display);
    // A window manager names a window of its own on the root, which names itself in turn while that manager runs.
    const Property check(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.items().size() != 1)
        return false;
    const Property echo(display, check.items()[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (echo.items().size() != 1 || echo.items()[0] != check.items()[0])
        return false;
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    const Property supported(display, root, "_NET_SUPPORTED", XA_ATOM);
    return fullscreen != None && std::ranges::find(supported.items(), fullscreen) != supported.items().end();
}

} // namespace engine
