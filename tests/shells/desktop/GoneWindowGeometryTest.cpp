// The engine's own answer to the question of a window's size, which the GL driver asks at each picture and takes
// whatever the outputs hold where the call fails: a size left from elsewhere could take it seconds, or all the memory,
// to lay out the picture of a window that has gone, before the game hears of the loss and saves. It answers a window of
// no size there, and each program that opens a window has its GL driver ask it rather than Xlib.

#include "engine/runtime/XlibGeometry.h"
#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/desktop/WindowTestSupport.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <tuple>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Question = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*, unsigned int*,
                            unsigned int*);

// Long enough for a build with the sanitizers, which starts several times slower, and tells of every binding.
constexpr auto LAUNCH_TIME = 60s;
constexpr auto QUIT_TIME = 20s;
/// Where glibc's dynamic linker tells of each binding of a program's, by LD_DEBUG, in a file of each process's id.
constexpr const char* BINDINGS = "bindings";

TEST(AWindowThatHasGone, HasNoSizeForTheGlDriver) {
    // As each program does at start-up, which also links the engine's definition in, as in the game.
    ASSERT_NO_THROW(engine::XlibGeometry::findXlibs());
    // As the GL driver's call is bound: to the first definition in the process, which this program exports as the
    // game does.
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

/// Of each binding of the question of a window's size that the dynamic linker told of: the file that asks it, and the
/// one that it was bound to.
std::vector<std::pair<std::string, std::string>> questionBindings(const std::filesystem::path& folder) {
    static const std::regex binding(R"(binding file (.+) \[\d+\] to (.+) \[\d+\]: normal symbol `XGetGeometry')");
    std::vector<std::pair<std::string, std::string>> bindings;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with(BINDINGS))
            continue;
        std::istringstream lines(readText(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            if (std::smatch found;
                line.find("XGetGeometry") != std::string::npos && std::regex_search(line, found, binding))
                bindings.emplace_back(found[1], found[2]);
        }
    }
    return bindings;
}

TEST(EachProgramThatOpensAWindow, HasItsGlDriverAskTheEnginesQuestionOfAWindowsSize) {
    const struct {
        const char* program;
        const char* windowClass;
    } programs[] = {{RUNEVALE_DESKTOP_PROGRAM, "runevale"}, {RUNEVALE_TOUCH_PROGRAM, "runevale-touch"}};
    for (const auto& each : programs) {
        SCOPED_TRACE(each.windowClass);
        const engine::TemporaryDirectory data;
        VirtualScreen screen(1366, 768, VirtualScreen::Manager::Openbox, data.path());
        std::map<std::string, std::string> environment = playerEnvironment(screen.name(), data.path());
        environment["LD_DEBUG"] = "bindings";
        environment["LD_DEBUG_OUTPUT"] = (data.path() / BINDINGS).string();
        const std::filesystem::path log = data.path() / "game.log";
        ChildProcess game({.command = {each.program}, .environment = environment, .output = log});
        // A window shows with its first picture, which the GL driver has laid out the window's buffers for.
        ASSERT_TRUE(eventually([&] { return screen.findWindow(each.windowClass).has_value(); }, LAUNCH_TIME))
            << readText(log);
        game.stop(QUIT_TIME);

        std::size_t driverBindings = 0;
        for (const auto& [caller, callee] : questionBindings(data.path())) {
            // The GL libraries, whichever of them holds the driver.
            if (!std::filesystem::path(caller).filename().string().starts_with("libGL"))
                continue;
            ++driverBindings;
            std::error_code unknown;
            EXPECT_TRUE(std::filesystem::equivalent(callee, each.program, unknown))
                << fmt::format("{} asks {} rather than the program", caller, callee);
        }
        EXPECT_GT(driverBindings, 0U) << "no GL library asked the size of a window";
    }
}

} // namespace
} // namespace runevale
