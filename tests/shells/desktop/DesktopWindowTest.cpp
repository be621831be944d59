// The desktop edition in a real window, on an X server that draws into memory, with a window manager and without one.

#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Manager = VirtualScreen::Manager;

// Long enough for a build with the sanitizers, which starts several times slower.
constexpr auto LAUNCH_TIME = 60s;
constexpr auto CHANGE_TIME = 10s;
// A window that has reached its place must stay there, and not merely pass through it.
constexpr auto SETTLE_TIME = 600ms;
constexpr auto QUIT_TIME = 20s;

constexpr ScreenBox MEDIUM_WINDOW{0, 0, 1280, 720};
constexpr double STAGE_WIDTH = 640;
constexpr double STAGE_HEIGHT = 360;
/// On the title screen of a 640 x 360 stage, a little below the top edge of START: a click that lands a few points
/// higher than it seems to misses the button.
constexpr double START_X = 320;
constexpr double START_Y = 262;
constexpr const char* START_CLICKED = "Player clicked start on title screen";

template <class Condition>
bool eventually(Condition&& holds, std::chrono::milliseconds within) {
    for (const auto until = Clock::now() + within; !holds();) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// Holds now and still holds a moment later.
template <class Condition>
bool settles(Condition&& holds, std::chrono::milliseconds within) {
    if (!eventually(holds, within))
        return false;
    std::this_thread::sleep_for(SETTLE_TIME);
    return holds();
}

/// The desktop edition as a player starts it, storing its saves in `data`.
class Game {
public:
    Game(const VirtualScreen& screen, const std::filesystem::path& data)
        : mScreen(screen), mLog(data / fmt::format("game{}.log", screen.name().substr(1))),
          mProcess({.command = {RUNEVALE_DESKTOP_PROGRAM},
                    .environment = {{"DISPLAY", screen.name()},
                                    {"XDG_DATA_HOME", data.string()},
                                    {"SDL_VIDEODRIVER", "x11"},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"WAYLAND_DISPLAY", ""},
                                    // These X servers come without a session bus, and looking for one would start
                                    // one from within the game.
                                    {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                    // The graphics driver's modules keep a little memory to the end, which is not
                                    // the game's to free; any other fault of the sanitizers still ends it in failure.
                                    {"ASAN_OPTIONS", "detect_leaks=0"}},
                    .output = mLog}) {
        if (!eventually([&] { return (mWindow = screen.findWindow("runevale")).has_value(); }, LAUNCH_TIME))
            throw std::runtime_error("the game showed no window:\n" + log());
        // The saved window mode applies once the menu has loaded, under a black cover.
        if (!eventually([&] { return log().find("SceneMainMenu - done loading assets") != std::string::npos; },
                        LAUNCH_TIME))
            throw std::runtime_error("the game did not load its menu:\n" + log());
    }

    VirtualScreen::WindowId window() const { return *mWindow; }
    ScreenBox inside() const { return mScreen.inside(*mWindow); }
    ScreenBox outside() const { return mScreen.outside(*mWindow); }
    std::string log() const {
        std::ifstream file(mLog);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    /// Closes it as the system does at log-out, which saves. True where it then ends as it should.
    bool quit() { return mProcess.stop(QUIT_TIME) == 0; }

private:
    const VirtualScreen& mScreen;
    std::filesystem::path mLog;
    ChildProcess mProcess;
    std::optional<VirtualScreen::WindowId> mWindow;
};

bool fillsScreen(const Game& game, const VirtualScreen& screen) {
    return game.inside() == screen.bounds() && game.outside() == screen.bounds();
}

/// The picture reaches every edge of the screen: nowhere along them does the empty screen show, which is black.
bool pictureCoversScreen(const VirtualScreen& screen) {
    constexpr int INSET = 4;
    const ScreenBox all = screen.bounds();
    for (const int x : {INSET, all.width / 2, all.width - 1 - INSET})
        for (const int y : {INSET, all.height / 2, all.height - 1 - INSET})
            if (screen.colourAt(x, y) == 0)
                return false;
    return true;
}

/// Whole on the screen, with as much room on the left as on the right and above as below, give or take a pixel or two
/// for an odd number of pixels and the rounding of a scaled frame.
bool wholeAndCentred(const ScreenBox& outer, const ScreenBox& screen) {
    constexpr int SLACK = 2;
    return outer.x >= 0 && outer.y >= 0 && outer.right() <= screen.width && outer.bottom() <= screen.height &&
           std::abs(outer.x - (screen.width - outer.right())) <= SLACK &&
           std::abs(outer.y - (screen.height - outer.bottom())) <= SLACK;
}

std::string describeWindow(const Game& game) {
    return fmt::format("its inside is {}, with its frame {}", describe(game.inside()), describe(game.outside()));
}

} // namespace

void PrintTo(Manager manager, std::ostream* out) {
    *out << (manager == Manager::Openbox ? "with a window manager" : "without a window manager");
}

namespace {

class DesktopWindow : public testing::TestWithParam<Manager> {
protected:
    engine::TemporaryDirectory mData;
};

TEST_P(DesktopWindow, ANewAccountFillsTheScreenAndLeavesItForAWindowWholeAndCentred) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    Game game(screen, mData.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
    ASSERT_TRUE(eventually([&] { return pictureCoversScreen(screen); }, CHANGE_TIME));

    // The second time round the window manager knows the frame from before, the first time it does not.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(fmt::format("leaving full screen for the {} time", round == 1 ? "first" : "second"));
        screen.press(game.window(), "F11");
        const auto windowed = [&] {
            return game.inside().width == MEDIUM_WINDOW.width && game.inside().height == MEDIUM_WINDOW.height &&
                   wholeAndCentred(game.outside(), screen.bounds());
        };
        EXPECT_TRUE(settles(windowed, CHANGE_TIME)) << describeWindow(game);

        screen.press(game.window(), "F11");
        EXPECT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
        EXPECT_TRUE(eventually([&] { return pictureCoversScreen(screen); }, CHANGE_TIME));
    }
}

TEST_P(DesktopWindow, ASizeChosenOnALargeScreenOpensAsLargeAsFitsOnASmallerOne) {
    {
        VirtualScreen large(1920, 1080, GetParam(), mData.path());
        Game game(large, mData.path());
        ASSERT_TRUE(settles([&] { return fillsScreen(game, large); }, CHANGE_TIME)) << describeWindow(game);
        large.press(game.window(), "F11");
        ASSERT_TRUE(settles([&] { return game.inside().width == MEDIUM_WINDOW.width; }, CHANGE_TIME))
            << describeWindow(game);
        ASSERT_TRUE(game.quit()) << game.log();
    }
    VirtualScreen small(1280, 800, GetParam(), mData.path());
    Game game(small, mData.path());
    // The largest inside of the chosen shape that leaves the frame whole on the screen.
    const auto fitted = [&] {
        const ScreenBox inner = game.inside(), outer = game.outside();
        const int frameWidth = outer.width - inner.width;
        const int width = std::min(MEDIUM_WINDOW.width, small.bounds().width - frameWidth);
        return inner.width == width && inner.height == width * MEDIUM_WINDOW.height / MEDIUM_WINDOW.width &&
               wholeAndCentred(outer, small.bounds());
    };
    EXPECT_TRUE(settles(fitted, LAUNCH_TIME)) << describeWindow(game);
}

INSTANTIATE_TEST_SUITE_P(, DesktopWindow, testing::Values(Manager::Openbox, Manager::None),
                         [](const testing::TestParamInfo<Manager>& info) {
                             return info.param == Manager::Openbox ? "WithAWindowManager" : "WithoutOne";
                         });

TEST(DesktopWindowWithoutAManager, AClickInFullScreenLandsOnWhatItSeemsToHit) {
    const engine::TemporaryDirectory data;
    VirtualScreen screen(1366, 768, Manager::None, data.path());
    Game game(screen, data.path());
    EXPECT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
    EXPECT_TRUE(eventually([&] { return pictureCoversScreen(screen); }, CHANGE_TIME));

    // The stage is scaled evenly to the screen and centred in it.
    const ScreenBox all = screen.bounds();
    const double scale = std::min(all.width / STAGE_WIDTH, all.height / STAGE_HEIGHT);
    screen.click(static_cast<int>((all.width - STAGE_WIDTH * scale) / 2 + START_X * scale),
                 static_cast<int>((all.height - STAGE_HEIGHT * scale) / 2 + START_Y * scale));
    EXPECT_TRUE(eventually([&] { return game.log().find(START_CLICKED) != std::string::npos; }, CHANGE_TIME))
        << "START did not get the click";
}

} // namespace
} // namespace runevale
