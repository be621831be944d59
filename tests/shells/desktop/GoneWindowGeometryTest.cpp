// The size that the program's X unit reports for a window that has gone, to the GL driver that asks for it at each
// picture through the process's first definition of the call, and takes whatever the outputs hold where the call fails:
// a size left from elsewhere could take it seconds, or all the memory, to lay out the picture of a window that has
// gone, before the game hears of the loss and saves.

#include "engine/runtime/X11WindowSystem.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <tuple>

namespace runevale {
namespace {

using Question = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*,
                            unsigned int*);

TEST(AWindowThatHasGone, HasNoSizeForTheGlDriver) {
    // The program's X unit, linked and exported as in the game, which nothing else here would link.
    static auto* volatile const linked = &engine::X11WindowSystem::of;
    ASSERT_NE(linked, nullptr);
    const auto question = reinterpret_cast<Question>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    ASSERT_NE(question, nullptr);

    engine::TemporaryDirectory logs;
    VirtualScreen screen(640, 480, VirtualScreen::Manager::Openbox, logs.path());
    Display* const display = XOpenDisplay(screen.name().c_str());
    ASSERT_NE(display, nullptr);
    const XErrorHandler before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 20, 320, 200, 0, 0, 0);
    Window root = 0;
    int x = -1, y = -1;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    EXPECT_NE(question(display, window, &root, &x, &y, &width, &height, &border, &depth), 0);
    EXPECT_EQ(std::tie(x, y, width, height), std::make_tuple(10, 20, 320U, 200U));

    XDestroyWindow(display, window);
    XSync(display, False);
    // As a failed call would find them after another call's.
    x = y = 12345;
    width = height = border = depth = 54321;
    EXPECT_EQ(question(display, window, &root, &x, &y, &width, &height, &border, &depth), 0);
    EXPECT_EQ(std::tie(x, y, width, height), std::make_tuple(0, 0, 0U, 0U));
    XSetErrorHandler(before);
    XCloseDisplay(display);
}

} // namespace
} // namespace runevale
