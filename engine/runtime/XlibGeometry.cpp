#include "engine/runtime/XlibGeometry.h"

#include "engine/data/Error.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace engine {
namespace {

using Question = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*,
                            unsigned int*);

/// Xlib's own, which comes after the program's own in the order that the process looks a function up in.
Question xlibs() {
    static const auto found = reinterpret_cast<Question>(dlsym(RTLD_NEXT, "XGetGeometry"));
    return found;
}

} // namespace

void XlibGeometry::findXlibs() {
    if (!xlibs())
        throw Error("cannot find Xlib's own XGetGeometry, to which the program's hands on every question of a "
                    "window's size: the program must be linked with libX11");
}

} // namespace engine

/// Stands before Xlib's for the software GL driver, which takes the outputs as answered even where the call fails, as
/// it does once another program has destroyed the window or the display has gone: a failed call here leaves a window
/// of no size at the origin, which the driver draws nothing for, rather than a size left from elsewhere that it would
/// lay out gigabytes for. The driver finds it only as the program exports it, which the build has each program that
/// opens a window do; of default visibility, so that no build that hides the rest keeps it from them.
extern "C" __attribute__((visibility("default"))) Status XGetGeometry(Display* display, Drawable drawable, Window* root,
                                                                      int* x, int* y, unsigned int* width,
                                                                      unsigned int* height, unsigned int* border,
                                                                      unsigned int* depth) {
    *root = None;
    *x = *y = 0;
    *width = *height = *border = *depth = 0;
    const engine::Question xlib = engine::xlibs();
    return xlib ? xlib(display, drawable, root, x, y, width, height, border, depth) : 0;
}
