// The desktop edition in a real window, on X servers that draw into memory, under three window managers and none; and
// both editions where there is no display at all.

#include "tests/shells/desktop/AnotherClient.h"
#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/GameWaits.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/desktop/WindowTestSupport.h"
#include "tests/shells/desktop/WindowTrail.h"
#include "tests/shells/trails/StartUpPicture.h"
#include "tests/shells/trails/StrayPlaces.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <array>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <span>
#include <sstream>
#include <thread>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Manager = VirtualScreen::Manager;
using testing::IsEmpty;

// Long enough for a build with the sanitizers, which starts several times slower.
constexpr auto LAUNCH_TIME = 60s;
constexpr auto CHANGE_TIME = 10s;
// A window that has reached its place must stay there, and not merely pass through it.
constexpr auto SETTLE_TIME = 600ms;
constexpr auto QUIT_TIME = 20s;
constexpr auto NO_DISPLAY_TIME = 5s;
constexpr int PANEL_HEIGHT = 40;

// The bounds on the game's waits.
// How long a window is watched after a launch or F11 before where it ends is judged: a player's bound, longer than
// the moves that window managers were seen to make after a window first showed.
constexpr auto FOLLOW_TIME = playerBounds::SETTLED_WITHIN;
// A window manager stopped for this long while the window leaves full screen, as one beside a heavy load may be: many
// frames, and well within the game's first wait for it to hand the window back.
constexpr auto MANAGER_PAUSE = 500ms;
static_assert(MANAGER_PAUSE < gameWaits::HAND_BACK_GRACE);
// Longer than the game waits for a manager to say what frame it would give a window.
constexpr auto BUSY_MANAGER_TIME = 3 * gameWaits::FRAME_ANSWER_WAIT;
// Where a manager answers only once it is free again: the window shows as soon as the manager lets it, and a player
// who has waited for the manager waits no longer for the game.
constexpr auto SHOWN_WITHIN = SANITIZED_SLOWDOWN * playerBounds::SEEMS_TO_HANG;
/// Long after the game has asked the manager what frame it would give its window, which it does as soon as the window
/// exists, and before the window shows.
constexpr auto ASKED_BY_THEN = 3 * gameWaits::FRAME_ANSWER_WAIT;
/// The first frames of a window, within which one that shows elsewhere than it stays is put right: at the game's next
/// look, long before its settling ends.
constexpr auto FIRST_FRAMES = SANITIZED_SLOWDOWN * playerBounds::PUT_RIGHT_WITHIN;
static_assert(FIRST_FRAMES < gameWaits::SETTLING_TIME);
/// Within which the first picture of a window shown in full screen comes, which the game draws rather than waits for;
/// under the sanitizers the game's own work is slower.
constexpr auto FIRST_PICTURE_WITHIN = SANITIZED_SLOWDOWN * playerBounds::SEEMS_TO_HANG;
/// A window that waits at its new size for the game's picture, black meanwhile.
constexpr auto BLACK_WINDOW_WITHIN = SANITIZED_SLOWDOWN * playerBounds::SEEMS_TO_HANG;
/// What the touch edition writes once its menu has loaded.
constexpr const char* TOUCH_MENU_LOADED = "MS to start the game";

constexpr ScreenBox MEDIUM_WINDOW{0, 0, 1280, 720};
constexpr double STAGE_WIDTH = 640;
constexpr double STAGE_HEIGHT = 360;
/// On the title screen of a 640 x 360 stage, a little below the top edge of START: a click that lands a few points
/// higher than it seems to misses the button.
constexpr double START_X = 320;
constexpr double START_Y = 262;
constexpr const char* START_CLICKED = "Player clicked start on title screen";
/// A click on a point of the stage, and what the game writes in its log once it has taken the click.
struct StageClick {
    double x, y;
    const char* taken;
};
/// The way from the title screen of a new account to its options: START, the first save slot, the hero's hint about
/// the slots on the main menu, and the options button.
constexpr std::array<StageClick, 4> TO_THE_OPTIONS{{{START_X, START_Y, START_CLICKED},
                                                    {320, 233, "Player selected save slot [0]"},
                                                    {224, 230, "Marking tutorial"},
                                                    {30, 329, "Calling dispose for screen of type ScreenMainMenu"}}};
/// The choices of a window size on the options screen, by their radio buttons.
constexpr StageClick SMALL_WINDOW_CHOICE{18, 279, "Window mode 0 chosen"};
constexpr StageClick MEDIUM_WINDOW_CHOICE{18, 300, "Window mode 1 chosen"};
constexpr ScreenBox SMALL_WINDOW{0, 0, 854, 480};
/// Time for a screen to come in, after which a click that it did not take is made again.
constexpr auto SCREEN_TIME = 1500ms;
/// F11 on the menu of a new account, which starts in full screen, chooses the medium window.
constexpr const char* LEFT_FULL_SCREEN = "PlayerDataManager.setResolutionMode - the windowed mode is now 1";
/// Once the menu has loaded, under a black cover.
constexpr const char* STORED_MODE_APPLIES = "DesktopShell - the stored window mode applies";
/// What the game writes each time it begins to hold the display for its pictures after a while without.
constexpr const char* HOLDS_THE_DISPLAY = "holds the display to show each picture";
/// Long enough after the window's last change of size, or the game's last news that its size may change, that the
/// game no longer holds the display for its pictures.
constexpr auto LONG_AFTER_A_CHANGE = gameWaits::GATED_SHOWING_TIME + 1s;
/// Long enough for the game to have heard of what another program did to its window, and to have drawn some frames.
constexpr auto HEARD_WITHIN = 1500ms;
/// The way from the main menu of a new account into its first battle: PLAY, the story's comic, and the map's hint;
/// then the first stage, which says nothing in the log, and its hint; and PLAY, and the battle's first hint.
constexpr StageClick MAIN_MENU_PLAY{320, 155, "Calling dispose for screen of type ScreenMainMenu"};
constexpr std::array<StageClick, 2> TO_THE_MAP{
    {{320, 319, "Popup of type PopupComic disposed"}, {321, 202, "Marking tutorial 32 as viewed"}}};
constexpr StageClick FIRST_STAGE{126, 248, ""};
constexpr StageClick FIRST_STAGE_HINT{441, 300, "Marking tutorial 33 as viewed"};
constexpr std::array<StageClick, 2> INTO_THE_BATTLE{
    {{564, 277, "Calling dispose for screen of type ScreenPlayStoryMap"}, {435, 189, "Marking tutorial 19 as viewed"}}};
/// Tiles of the battle's board, whatever letters they hold.
constexpr std::array<std::pair<double, double>, 3> TILES{{{240, 241}, {320, 284}, {400, 328}}};

/// Holds now and still holds a moment later.
template <class Condition>
bool settles(Condition&& holds, std::chrono::milliseconds within) {
    if (!eventually(holds, within))
        return false;
    std::this_thread::sleep_for(SETTLE_TIME);
    return holds();
}

/// How a test starts the game.
struct GameOptions {
    const char* program = RUNEVALE_DESKTOP_PROGRAM;
    const char* windowClass = "runevale";
    /// What the game writes once its menu has loaded, and the window's mode has applied.
    const char* loaded = STORED_MODE_APPLIES;
    /// Runs as soon as the window exists, before it shows.
    std::function<void()> whenFound;
    /// Runs as soon as the window shows.
    std::function<void()> whenShown;
};

/// The desktop edition, or the touch edition, as a player starts it, storing its saves in `data`, and where its window
/// has stood from the moment it first showed.
class Game {
public:
    /// Returns once the menu has loaded.
    Game(const VirtualScreen& screen, const std::filesystem::path& data, GameOptions options = {})
        : mScreen(screen), mLog(data / fmt::format("game{}.log", ++sLaunches)),
          mTrail(screen.name(), options.windowClass),
          mProcess(
              {.command = {options.program}, .environment = playerEnvironment(screen.name(), data), .output = mLog}) {
        if (!eventually([&] { return mTrail.window().has_value(); }, LAUNCH_TIME))
            throw std::runtime_error("the game made no window:\n" + log());
        if (options.whenFound)
            options.whenFound();
        if (!eventually([&] { return firstShown().has_value(); }, LAUNCH_TIME))
            throw std::runtime_error("the game showed no window:\n" + log());
        if (options.whenShown)
            options.whenShown();
        if (!eventually([&] { return log().find(options.loaded) != std::string::npos; }, LAUNCH_TIME))
            throw std::runtime_error("the game did not load its menu:\n" + log());
    }

    VirtualScreen::WindowId window() const { return *mTrail.window(); }
    ScreenBox inside() const { return mScreen.inside(window()); }
    ScreenBox outside() const { return mScreen.outside(window()); }
    std::string log() const { return readText(mLog); }
    /// How long its main thread has run on a core so far, where the kernel says.
    std::optional<std::chrono::nanoseconds> coreTime() const { return mProcess.mainThreadCoreTime(); }
    /// How often it has begun to hold the display for its pictures.
    std::size_t holds() const { return occurrences(log(), HOLDS_THE_DISPLAY); }
    /// Closes it as the system does at log-out, which saves. True where it then ends as it should.
    bool quit() { return mProcess.stop(QUIT_TIME) == 0; }

    /// Lets the window stand, or move, that long.
    void follow(std::chrono::milliseconds span) const { std::this_thread::sleep_for(span); }
    std::vector<WindowTrail::Step> trail() const { return mTrail.steps(); }
    std::vector<WindowTrail::Picture> pictures() const { return mTrail.pictures(); }
    /// The box of its frame as the trail last looked.
    std::optional<ScreenBox> frame() const { return mTrail.frame(); }
    /// A mark in the trail: the steps from here on.
    std::size_t now() const { return mTrail.length(); }
    std::optional<Clock::time_point> foundAt() const { return mTrail.foundAt(); }
    /// When the window first showed.
    std::optional<Clock::time_point> firstShown() const {
        for (const WindowTrail::Step& step : mTrail.steps())
            if (step.inside)
                return step.at;
        return std::nullopt;
    }

private:
    static inline int sLaunches = 0;
    const VirtualScreen& mScreen;
    /// Each launch its own, so that a wait never reads what an earlier game wrote.
    std::filesystem::path mLog;
    /// Looking before the game starts, so that its first frame is in it.
    WindowTrail mTrail;
    ChildProcess mProcess;
};

bool fillsScreen(const Game& game, const VirtualScreen& screen) {
    return game.inside() == screen.bounds() && game.outside() == screen.bounds();
}

/// The picture reaches every edge of the screen: nowhere along them does the empty screen show, nor black.
bool pictureCoversScreen(const VirtualScreen& screen) {
    constexpr int INSET = 4;
    const ScreenBox all = screen.bounds();
    for (const int x : {INSET, all.width / 2, all.width - 1 - INSET})
        for (const int y : {INSET, all.height / 2, all.height - 1 - INSET})
            if (screen.colourAt(x, y) == 0 || screen.showsRootAt(x, y))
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

bool isWindowWholeAndCentred(const Game& game, const VirtualScreen& screen, const ScreenBox& size) {
    return game.inside().width == size.width && game.inside().height == size.height &&
           wholeAndCentred(game.outside(), screen.bounds());
}

bool isMediumWindowWholeAndCentred(const Game& game, const VirtualScreen& screen) {
    return isWindowWholeAndCentred(game, screen, MEDIUM_WINDOW);
}

/// In the manager's frame, with its title bar above the window's inside, drawn there rather than the empty screen.
bool hasItsTitleBar(const Game& game, const VirtualScreen& screen) {
    constexpr int LOWEST_TITLE_BAR = 8;
    const ScreenBox outer = game.outside();
    const ScreenBox inner = game.inside();
    return inner.y - outer.y >= LOWEST_TITLE_BAR &&
           !screen.showsRootAt(inner.x + inner.width / 2, outer.y + (inner.y - outer.y) / 2);
}

/// Clicks a point of the stage, which is scaled evenly to the window and centred in it, once.
void clickStageAt(VirtualScreen& screen, const Game& game, double x, double y) {
    const ScreenBox inside = game.inside();
    const double scale = std::min(inside.width / STAGE_WIDTH, inside.height / STAGE_HEIGHT);
    screen.click(static_cast<int>(inside.x + (inside.width - STAGE_WIDTH * scale) / 2 + x * scale),
                 static_cast<int>(inside.y + (inside.height - STAGE_HEIGHT * scale) / 2 + y * scale));
}

/// Clicks a point of the stage until the game takes it, after `first` each time where given, which the game takes
/// without a word: a screen that is still coming in may miss either.
bool clickStage(VirtualScreen& screen, const Game& game, const StageClick& click,
                const std::optional<StageClick>& first = std::nullopt) {
    const std::size_t before = occurrences(game.log(), click.taken);
    return eventually(
        [&] {
            if (first) {
                clickStageAt(screen, game, first->x, first->y);
                std::this_thread::sleep_for(SCREEN_TIME);
            }
            clickStageAt(screen, game, click.x, click.y);
            return eventually([&] { return occurrences(game.log(), click.taken) > before; }, SCREEN_TIME);
        },
        LAUNCH_TIME);
}

/// The places where the window stood in its trail from step `from` on, for as long as a player sees, other than
/// `final` and what a manager may show it in on its way there (see `strayPlaces` of the trails).
std::vector<std::string> strayPlaces(const Game& game, std::size_t from, const ScreenBox& final,
                                     const std::optional<ScreenBox>& fullScreen = std::nullopt,
                                     const std::optional<ScreenBox>& handedBackTo = std::nullopt) {
    const std::vector<WindowTrail::Step> trail = game.trail();
    const Clock::time_point readAt = Clock::now();
    return describe(strayPlaces(trail, from, readAt, {final, game.frame(), fullScreen, handedBackTo}));
}

/// Every place where the window showed from its first frame on, however briefly, other than `only`.
std::vector<std::string> placesOtherThan(const Game& game, const ScreenBox& only) {
    std::vector<Stand> others = stands(game.trail(), 0, Clock::now());
    std::erase_if(others, [&](const Stand& each) { return each.inside == only; });
    return describe(others);
}

/// What the window showed, from `from` on, with the milliseconds since `since`, and where given how much of it was as
/// `settled`: as much as a message has room for, one line for looks that a probe tells apart no further.
std::string describePictures(const std::vector<WindowTrail::Picture>& pictures, std::size_t from,
                             Clock::time_point since, const PictureProbe* settled = nullptr) {
    constexpr std::size_t MOST = 24;
    std::vector<std::pair<long, std::string>> lines;
    for (std::size_t each = from; each < pictures.size(); ++each) {
        const std::string text =
            describe(pictures[each].probe) +
            (settled ? fmt::format(" ({:.0f}% as settled)", 100 * likeness(pictures[each].probe, *settled)) : "");
        if (lines.empty() || lines.back().second != text)
            lines.emplace_back((pictures[each].at - since) / 1ms, text);
    }
    std::string text;
    for (std::size_t each = 0; each < lines.size() && each < MOST; ++each)
        text += fmt::format("at {} ms: {}\n", lines[each].first, lines[each].second);
    if (lines.size() > MOST)
        text += fmt::format("and {} more\n", lines.size() - MOST);
    return text;
}

std::string describeWindow(const Game& game) {
    return fmt::format("its inside is {}, with its frame {}", describe(game.inside()), describe(game.outside()));
}

class DesktopWindow : public testing::TestWithParam<Manager> {
protected:
    /// Leaves the account of `mData` in a medium window, where it stays.
    void leaveInAWindow(VirtualScreen& screen) {
        Game game(screen, mData.path());
        ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
        screen.press(game.window(), "F11");
        ASSERT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); }, CHANGE_TIME))
            << describeWindow(game);
        ASSERT_TRUE(game.quit()) << game.log();
    }

    /// Opens the game again, and expects its window to show where it stays from its first frame.
    void expectToOpenWhereItStays(VirtualScreen& screen, GameOptions options = {}) {
        Game game(screen, mData.path(), std::move(options));
        game.follow(FOLLOW_TIME);
        EXPECT_TRUE(isMediumWindowWholeAndCentred(game, screen)) << describeWindow(game);
        EXPECT_THAT(strayPlaces(game, 0, game.inside()), IsEmpty()) << describeWindow(game);
    }

    std::filesystem::path saveFile() const { return mData.path() / "runevale" / "runevale_gamesave_final"; }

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
        EXPECT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); }, CHANGE_TIME))
            << describeWindow(game);
        // Framed as any window is, though it first showed in full screen, where no frame was wanted.
        if (GetParam() != Manager::None)
            EXPECT_TRUE(eventually([&] { return hasItsTitleBar(game, screen); }, CHANGE_TIME)) << describeWindow(game);

        screen.press(game.window(), "F11");
        EXPECT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
        EXPECT_TRUE(eventually([&] { return pictureCoversScreen(screen); }, CHANGE_TIME));
    }
}

TEST_P(DesktopWindow, AnAccountInFullScreenShowsNothingButTheFullScreenFromItsFirstFrame) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    for (const char* launch : {"a new account", "an account left in full screen"}) {
        SCOPED_TRACE(launch);
        Game game(screen, mData.path());
        // Past the stored mode, which finds itself in place.
        game.follow(FOLLOW_TIME);
        EXPECT_TRUE(fillsScreen(game, screen)) << describeWindow(game);
        EXPECT_THAT(placesOtherThan(game, screen.bounds()), IsEmpty());
        EXPECT_EQ(occurrences(game.log(), "DesktopShell - the stored window mode applies"), 1u);
        ASSERT_TRUE(game.quit()) << game.log();
    }
}

TEST_P(DesktopWindow, AWindowFirstShowsWhereItStays) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    {
        Game game(screen, mData.path());
        ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
        // The first time from a window that has never shown framed, the second from one that has.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(fmt::format("leaving full screen for the {} time", round == 1 ? "first" : "second"));
            const std::size_t pressed = game.now();
            screen.press(game.window(), "F11");
            game.follow(FOLLOW_TIME);
            EXPECT_TRUE(isMediumWindowWholeAndCentred(game, screen)) << describeWindow(game);
            // Fluxbox foretells no frame: a window that has never shown framed goes first where a usual frame would
            // leave it, and is put right once framed.
            if (round == 2 || GetParam() != Manager::Fluxbox)
                EXPECT_THAT(strayPlaces(game, pressed, game.inside(), screen.bounds()), IsEmpty())
                    << describeWindow(game);
            if (round == 1) {
                screen.press(game.window(), "F11");
                ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
            }
        }
        ASSERT_TRUE(game.quit()) << game.log();
    }
    SCOPED_TRACE("opening again in the window that it was left in");
    ASSERT_NO_FATAL_FAILURE(expectToOpenWhereItStays(screen));
}

TEST_P(DesktopWindow, OpensInTheWindowThatTheBackupSaveHoldsWhereTheSaveItselfIsDamaged) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    ASSERT_NO_FATAL_FAILURE(leaveInAWindow(screen));
    std::ofstream(saveFile(), std::ios::trunc) << "cut off";
    ASSERT_NO_FATAL_FAILURE(expectToOpenWhereItStays(screen));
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
    game.follow(FOLLOW_TIME);
    EXPECT_TRUE(fitted()) << describeWindow(game);
    // Fitted before it first showed, and never in full screen.
    EXPECT_THAT(strayPlaces(game, 0, game.inside()), IsEmpty()) << describeWindow(game);
}

TEST_P(DesktopWindow, ASizeChosenInFullScreenOrInAWindowPutsTheWindowWholeAndCentred) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    Game game(screen, mData.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
    for (const StageClick& click : TO_THE_OPTIONS)
        ASSERT_TRUE(clickStage(screen, game, click)) << click.taken;

    // Leaving full screen for another size than the one that it left, where the manager would hand the window back
    // first to the place of that one.
    const std::size_t left = game.now();
    ASSERT_TRUE(clickStage(screen, game, SMALL_WINDOW_CHOICE));
    EXPECT_TRUE(settles([&] { return isWindowWholeAndCentred(game, screen, SMALL_WINDOW); }, CHANGE_TIME))
        << describeWindow(game);
    // The manager hands it back to where the medium window would stand in the same frame.
    const ScreenBox small = game.inside(), framed = game.outside();
    const ScreenBox medium = {
        (screen.bounds().width - MEDIUM_WINDOW.width - (framed.width - small.width)) / 2 + (small.x - framed.x),
        (screen.bounds().height - MEDIUM_WINDOW.height - (framed.height - small.height)) / 2 + (small.y - framed.y),
        MEDIUM_WINDOW.width, MEDIUM_WINDOW.height};
    // Fluxbox foretells no frame: a window that has never shown framed goes first where a usual frame would leave it.
    if (GetParam() != Manager::Fluxbox)
        EXPECT_THAT(strayPlaces(game, left, small, screen.bounds(), medium), IsEmpty()) << describeWindow(game);

    // From a window that the window manager has framed.
    const std::size_t chosen = game.now();
    ASSERT_TRUE(clickStage(screen, game, MEDIUM_WINDOW_CHOICE));
    EXPECT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); }, CHANGE_TIME))
        << describeWindow(game);
    EXPECT_THAT(strayPlaces(game, chosen, game.inside()), IsEmpty()) << describeWindow(game);
}

TEST_P(DesktopWindow, TheTouchEditionOpensWholeAndCentredBesideAPanel) {
    // Fluxbox takes a panel into its slit, and keeps no room for it.
    if (GetParam() == Manager::Fluxbox)
        GTEST_SKIP() << "fluxbox keeps no room for a panel";
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    // Only a manager keeps windows off a panel.
    const ScreenBox room = GetParam() == Manager::None ? screen.bounds() : screen.addPanel(PANEL_HEIGHT);
    Game game(screen, mData.path(),
              {.program = RUNEVALE_TOUCH_PROGRAM, .windowClass = "runevale-touch", .loaded = TOUCH_MENU_LOADED});
    game.follow(FOLLOW_TIME);
    const ScreenBox outer = game.outside();
    EXPECT_TRUE(wholeAndCentred({outer.x - room.x, outer.y - room.y, outer.width, outer.height}, room))
        << describeWindow(game);
    // The largest inside of the phone's shape that the room has.
    const ScreenBox inner = game.inside();
    const int roomWidth = room.width - (outer.width - inner.width);
    const int roomHeight = room.height - (outer.height - inner.height);
    EXPECT_TRUE(inner.width == std::min(MEDIUM_WINDOW.width, roomWidth) ||
                inner.height == std::min(MEDIUM_WINDOW.height, roomHeight))
        << describeWindow(game);
    EXPECT_NEAR(inner.width * MEDIUM_WINDOW.height, inner.height * MEDIUM_WINDOW.width, MEDIUM_WINDOW.width);
    EXPECT_THAT(strayPlaces(game, 0, game.inside()), IsEmpty()) << describeWindow(game);
}

/// The share of a picture's sample points that are much as the settled picture has them, where the picture is drawn
/// for the size that it shows at: the rest may change as the screen moves. One drawn for another size and clipped or
/// letterboxed, or not drawn at all, shares much less.
constexpr double DRAWN_FOR_ITS_SIZE = 0.9;

/// Whether a picture stood as long as a player sees: one that the game is still putting on the screen, as a driver that
/// draws into memory does in strips, stands a look or two.
bool standsForAPlayer(const std::vector<WindowTrail::Picture>& pictures,
                      std::vector<WindowTrail::Picture>::const_iterator each) {
    const Clock::time_point until = std::next(each) == pictures.end() ? Clock::now() : std::next(each)->at;
    return until - each->at >= STANDING_TIME;
}

/// Some pixel of some line is the root's weave.
bool showsTheRoot(const PictureProbe& probe) {
    return std::ranges::any_of(probe.lines, [](const PictureProbe::Reading& line) { return line.weave > 0; });
}

/// Every pixel of every line is the root's weave.
bool showsOnlyTheRoot(const PictureProbe& probe) {
    return std::ranges::all_of(
        probe.lines, [](const PictureProbe::Reading& line) { return line.length > 0 && line.weave == line.length; });
}

TEST_P(DesktopWindow, AfterASwitchOfModeTheFirstPictureAtTheNewSizeIsDrawnForIt) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    Game game(screen, mData.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
    // The game's own picture at a size, as it stands for a player. Black is no picture drawn for another size. Nor is
    // the root's weave where the window now stands, which its black background never lets show: a compositing manager
    // that has not yet drawn the screen again since the window changed size shows the window's old place, with the
    // root round it, its own picture and not the game's. On a busy machine it may do so for longer than a look or two.
    const bool composited = screen.composites();
    const auto drawnByTheGameAt = [&](const ScreenBox& size, const std::vector<WindowTrail::Picture>& pictures,
                                      std::vector<WindowTrail::Picture>::const_iterator each) {
        return each->probe.inside.width == size.width && each->probe.inside.height == size.height &&
               !isBlack(each->probe) && !(composited && showsTheRoot(each->probe)) && standsForAPlayer(pictures, each);
    };
    const struct {
        const char* toward;
        std::function<bool()> reached;
    } switches[] = {{"a window", [&] { return isMediumWindowWholeAndCentred(game, screen); }},
                    {"full screen", [&] { return fillsScreen(game, screen); }}};
    for (const auto& [toward, reached] : switches) {
        SCOPED_TRACE(fmt::format("switching to {}", toward));
        const std::size_t pressed = game.pictures().size();
        const Clock::time_point pressedAt = Clock::now();
        screen.press(game.window(), "F11");
        ASSERT_TRUE(settles(reached, CHANGE_TIME)) << describeWindow(game);
        // On a busy machine the window may stand at its new size for a while before the game's picture for it comes,
        // black meanwhile: for as long as a player would wait in a black window.
        std::vector<WindowTrail::Picture> pictures;
        ASSERT_TRUE(eventually(
            [&] {
                pictures = game.pictures();
                return drawnByTheGameAt(game.inside(), pictures, std::prev(pictures.cend()));
            },
            BLACK_WINDOW_WITHIN))
            << "no picture came at the new size after F11:\n"
            << describePictures(pictures, pressed, pressedAt);
        const PictureProbe& settled = pictures.back().probe;
        auto first = pictures.cbegin() + static_cast<std::ptrdiff_t>(pressed);
        while (first != pictures.end() && !drawnByTheGameAt(settled.inside, pictures, first))
            ++first;
        ASSERT_NE(first, pictures.end()) << "no picture at the new size stood after F11:\n"
                                         << describePictures(pictures, pressed, pressedAt, &settled);
        EXPECT_GE(likeness(first->probe, settled), DRAWN_FOR_ITS_SIZE)
            << "the first picture at the new size, at " << (first->at - pressedAt) / 1ms
            << " ms after F11: " << describe(first->probe) << "\nsettled: " << describe(settled) << "\nall after F11:\n"
            << describePictures(pictures, pressed, pressedAt, &settled);
    }
}

/// Two sizes of the window's inside, of other shapes, so that a picture drawn for one shows cut or in a corner of the
/// other.
constexpr std::array<ScreenBox, 2> SIZED_BY_ANOTHER_PROGRAM{{{0, 0, 1280, 720}, {0, 0, 960, 720}}};
/// How often another program sizes the window, each time once the game has shown a picture at the size before, and
/// some milliseconds more, so that it comes at another moment of the game's frame each time.
constexpr int RESIZES = 60;
constexpr int RESIZE_MOMENTS = 23;

/// The picture that the window settles on at `size`: once the game's picture for it has come and stood, and a moment
/// later. None where none came within as long as a player waits in a black window.
std::optional<PictureProbe> settledPicture(const Game& game, const ScreenBox& size) {
    std::optional<PictureProbe> last;
    const auto drawnAtTheSize = [&] {
        const std::vector<WindowTrail::Picture> pictures = game.pictures();
        last = pictures.back().probe;
        return last->inside.width == size.width && last->inside.height == size.height && !isBlack(*last) &&
               standsForAPlayer(pictures, std::prev(pictures.cend()));
    };
    if (!eventually(drawnAtTheSize, BLACK_WINDOW_WITHIN))
        return std::nullopt;
    game.follow(SETTLE_TIME);
    return eventually(drawnAtTheSize, BLACK_WINDOW_WITHIN) ? last : std::nullopt;
}

class DesktopWindowSizedByAnotherProgram : public DesktopWindow {};

TEST_P(DesktopWindowSizedByAnotherProgram, AgainAndAgainShowsNoPictureDrawnForAnotherSize) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    ASSERT_NO_FATAL_FAILURE(leaveInAWindow(screen));
    // Opened in a window and never touched: no key or click of the player's tells the game that its size may change.
    Game game(screen, mData.path());
    // Past the moves of its first frames, after which it stands where it is put.
    game.follow(FOLLOW_TIME);
    AnotherClient other(screen.name());
    std::array<PictureProbe, SIZED_BY_ANOTHER_PROGRAM.size()> settled;
    for (std::size_t each = settled.size(); each-- > 0;) {
        other.resizeWindow(game.window(), SIZED_BY_ANOTHER_PROGRAM[each].width, SIZED_BY_ANOTHER_PROGRAM[each].height);
        const std::optional<PictureProbe> picture = settledPicture(game, SIZED_BY_ANOTHER_PROGRAM[each]);
        ASSERT_TRUE(picture) << "no picture came at " << describe(SIZED_BY_ANOTHER_PROGRAM[each]) << ":\n"
                             << describePictures(game.pictures(), 0, *game.firstShown());
        settled[each] = *picture;
    }

    const std::size_t from = game.pictures().size();
    const Clock::time_point startedAt = Clock::now();
    // Never twice while the game draws one picture, so that the window never comes back to the size that the picture
    // was drawn for, in buffers that the GL driver had laid out for the other size meanwhile.
    for (int resize = 1; resize <= RESIZES; ++resize) {
        const ScreenBox& before = SIZED_BY_ANOTHER_PROGRAM[static_cast<std::size_t>(resize - 1) % settled.size()];
        ASSERT_TRUE(eventually(
            [&] {
                const PictureProbe last = game.pictures().back().probe;
                return last.inside.width == before.width && last.inside.height == before.height && !isBlack(last);
            },
            BLACK_WINDOW_WITHIN))
            << "no picture came at " << describe(before);
        std::this_thread::sleep_for(1ms * (resize * 7 % RESIZE_MOMENTS));
        const ScreenBox& size = SIZED_BY_ANOTHER_PROGRAM[static_cast<std::size_t>(resize) % settled.size()];
        other.resizeWindow(game.window(), size.width, size.height);
    }
    ASSERT_TRUE(settledPicture(game, SIZED_BY_ANOTHER_PROGRAM[0]));

    // Black is no picture drawn for another size; a picture that the game is still putting on the screen may stand a
    // look or two.
    const std::vector<WindowTrail::Picture> pictures = game.pictures();
    std::vector<WindowTrail::Picture> others;
    for (auto each = pictures.cbegin() + static_cast<std::ptrdiff_t>(from); each != pictures.cend(); ++each) {
        const auto size = std::ranges::find_if(SIZED_BY_ANOTHER_PROGRAM, [&](const ScreenBox& box) {
            return box.width == each->probe.inside.width && box.height == each->probe.inside.height;
        });
        const bool drawnForIt =
            size != SIZED_BY_ANOTHER_PROGRAM.end() &&
            likeness(each->probe, settled[static_cast<std::size_t>(size - SIZED_BY_ANOTHER_PROGRAM.begin())]) >=
                DRAWN_FOR_ITS_SIZE;
        if (!isBlack(each->probe) && !drawnForIt && standsForAPlayer(pictures, each))
            others.push_back(*each);
    }
    EXPECT_TRUE(others.empty()) << "pictures of another size than the window, of " << pictures.size() - from
                                << " while it was sized:\n"
                                << describePictures(others, 0, startedAt);
}

INSTANTIATE_TEST_SUITE_P(, DesktopWindowSizedByAnotherProgram, testing::Values(Manager::None), nameOf);

TEST_P(DesktopWindow, LongAfterTheLastChangeOfSizeTypingAndClickingHoldTheDisplayForNoPicture) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    Game game(screen, mData.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
    // Every other program on the display waits while the game holds it, as it does while the window may change size.
    const auto expectNoHold = [&](const char* where, const std::function<void()>& play) {
        SCOPED_TRACE(where);
        game.follow(LONG_AFTER_A_CHANGE);
        const std::size_t held = game.holds();
        const std::size_t pictures = game.pictures().size();
        play();
        game.follow(HEARD_WITHIN);
        EXPECT_EQ(game.holds(), held) << game.log();
        EXPECT_GT(game.pictures().size(), pictures) << "the game showed nothing new";
    };
    const auto type = [&](const std::string& keys) {
        for (const char key : keys)
            screen.press(game.window(), std::string(1, key));
    };

    expectNoHold("at the menu after the start", [&] {
        type("word");
        for (const StageClick& click : std::span(TO_THE_OPTIONS).first(3))
            ASSERT_TRUE(clickStage(screen, game, click)) << click.taken;
        type("more");
    });

    const std::size_t heldBefore = game.holds();
    screen.press(game.window(), "F11");
    ASSERT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); }, CHANGE_TIME))
        << describeWindow(game);
    // As the window changes size, it holds the display.
    EXPECT_GT(game.holds(), heldBefore);

    expectNoHold("at the menu and in a battle after F11", [&] {
        type("word");
        ASSERT_TRUE(clickStage(screen, game, MAIN_MENU_PLAY));
        for (const StageClick& click : TO_THE_MAP)
            ASSERT_TRUE(clickStage(screen, game, click)) << click.taken;
        ASSERT_TRUE(clickStage(screen, game, FIRST_STAGE_HINT, FIRST_STAGE));
        for (const StageClick& click : INTO_THE_BATTLE)
            ASSERT_TRUE(clickStage(screen, game, click)) << click.taken;
        type("spell");
        for (const auto& [x, y] : TILES)
            clickStageAt(screen, game, x, y);
        type("more");
    });
}

INSTANTIATE_TEST_SUITE_P(, DesktopWindow,
                         testing::Values(Manager::Openbox, Manager::Metacity, Manager::Fluxbox, Manager::None), nameOf);

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

class DesktopWindowFirstPicture : public testing::TestWithParam<std::tuple<Manager, ScreenSize>> {
protected:
    engine::TemporaryDirectory mData;
};

TEST_P(DesktopWindowFirstPicture, OfANewAccountInFullScreenIsTheStartUpPictureWholeAndCentredAndComesSoon) {
    const auto [manager, size] = GetParam();
    VirtualScreen screen(size.width, size.height, manager, mData.path());
    const Game game(screen, mData.path());
    const Clock::time_point shown = *game.firstShown();
    const std::vector<WindowTrail::Picture> pictures = game.pictures();
    const auto first = std::ranges::find_if(pictures, [&](const WindowTrail::Picture& each) {
        return each.probe.inside == screen.bounds() && showsStartUpPictureWholeAndCentred(each.probe);
    });
    ASSERT_NE(first, pictures.end()) << "what showed:\n" << describePictures(pictures, 0, shown);
    const auto firstAt = static_cast<std::size_t>(first - pictures.begin());
    // The game may paint the whole screen black until then, and nothing else: not a black window that is framed, cut
    // or smaller than the screen, nor what lay under it, nor the manager's frame, nor a picture laid out for another
    // size.
    // A compositing manager shows the screen as it last drew it until it first draws the window, which it may do some
    // milliseconds after the window shows: its own, not the game's.
    const bool composited = screen.composites();
    auto drawn = pictures.cbegin();
    while (composited && drawn != first && showsOnlyTheRoot(drawn->probe))
        ++drawn;
    // A picture of the whole screen that the game is still putting on it may stand a look or two; a window of another
    // size or place, however briefly.
    auto other = drawn;
    while (other != first && other->probe.inside == screen.bounds() &&
           (isBlack(other->probe) || !standsForAPlayer(pictures, other)))
        ++other;
    EXPECT_TRUE(other == first) << "at " << (other->at - shown) / 1ms << " ms, before the start-up picture came at "
                                << (first->at - shown) / 1ms
                                << " ms, this stood rather than a black screen: " << describe(other->probe)
                                << "\nwhat showed before it came:\n"
                                << describePictures(std::vector(pictures.begin(), first), 0, shown);
    EXPECT_LE(first->at - shown, FIRST_PICTURE_WITHIN) << "the first " << firstAt + 1 << " pictures:\n"
                                                       << describePictures(pictures, 0, shown);
}

std::string nameOfScreen(const testing::TestParamInfo<std::tuple<Manager, ScreenSize>>& info) {
    const auto [manager, size] = info.param;
    return fmt::format("{}At{}x{}", nameOf({manager, info.index}), size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(, DesktopWindowFirstPicture,
                         testing::Combine(testing::Values(Manager::Openbox, Manager::Metacity, Manager::Fluxbox,
                                                          Manager::None),
                                          testing::Values(ScreenSize{1920, 1080}, ScreenSize{1366, 768},
                                                          ScreenSize{1024, 600}, ScreenSize{2560, 1440})),
                         nameOfScreen);

class DesktopWindowWithAManager : public DesktopWindow {};

TEST_P(DesktopWindowWithAManager, LeavesFullScreenForItsPlaceWhileTheManagerIsBusy) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    Game game(screen, mData.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);

    screen.pauseManager();
    const std::size_t pressed = game.now();
    screen.press(game.window(), "F11");
    game.follow(MANAGER_PAUSE);
    screen.resumeManager();
    game.follow(FOLLOW_TIME);
    EXPECT_TRUE(isMediumWindowWholeAndCentred(game, screen)) << describeWindow(game);
    EXPECT_THAT(strayPlaces(game, pressed, game.inside(), screen.bounds()), IsEmpty()) << describeWindow(game);
}

TEST_P(DesktopWindowWithAManager, LeavesFullScreenForItsPlaceWhereTheManagerStopsForGoodBeforeHandingItBack) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    Game game(screen, mData.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);

    // Stopped before F11, and gone once the game has asked it to hand the window back, which it never does.
    screen.pauseManager();
    screen.press(game.window(), "F11");
    ASSERT_TRUE(eventually([&] { return game.log().find(LEFT_FULL_SCREEN) != std::string::npos; }, CHANGE_TIME));
    screen.killManager();
    EXPECT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); },
                        SANITIZED_SLOWDOWN * playerBounds::F11_SEEMS_IGNORED))
        << describeWindow(game);
}

TEST_P(DesktopWindowWithAManager, IsPutRightInItsFirstFramesWhereABusyManagerFramesItOtherwiseThanRemembered) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    ASSERT_NO_FATAL_FAILURE(leaveInAWindow(screen));
    // What the game remembers of the frame is another manager's.
    std::ofstream(mData.path() / "runevale" / "runevale_desktop_settings", std::ios::trunc)
        << "windowFrameTop=70\nwindowFrameLeft=30\nwindowFrameBottom=10\nwindowFrameRight=30\n";

    // Too busy to answer before the game gives up asking, so that the window shows in the frame that it remembers;
    // and, just woken, slow to take the window elsewhere.
    screen.pauseManager();
    Clock::time_point resumed;
    Game game(screen, mData.path(), {.whenFound = [&] {
                  std::this_thread::sleep_for(BUSY_MANAGER_TIME);
                  screen.resumeManager();
                  resumed = Clock::now();
              }});
    EXPECT_LT(*game.firstShown() - resumed, SHOWN_WITHIN);
    game.follow(FOLLOW_TIME);
    EXPECT_TRUE(isMediumWindowWholeAndCentred(game, screen)) << describeWindow(game);
    const std::vector<WindowTrail::Step> trail = game.trail();
    const auto shown =
        std::ranges::find_if(trail, [](const WindowTrail::Step& step) { return step.inside.has_value(); });
    std::vector<Stand> strays = stands(trail, static_cast<std::size_t>(shown - trail.begin()), Clock::now());
    std::erase_if(strays, [&](const Stand& each) { return near(each.inside, game.inside()); });
    for (const Stand& each : strays)
        EXPECT_LE(each.to, FIRST_FRAMES.count()) << describe({each}).front() << "; " << describeWindow(game);
}

/// How long after making its window a new account's game shows it where no manager runs and nothing is waited for: the
/// game's own work before its first picture, on this machine as busy as it is now.
Clock::duration showingWithoutAManager() {
    const engine::TemporaryDirectory data;
    VirtualScreen bare(1366, 768, Manager::None, data.path());
    Game game(bare, data.path());
    return *game.firstShown() - *game.foundAt();
}

/// As soon as without a manager, give or take as long again and less than a player would notice.
void expectShownAsSoonAsWithoutAManager(const Game& game) {
    const Clock::duration bare = showingWithoutAManager();
    EXPECT_LT(*game.firstShown() - *game.foundAt(), 2 * bare + SANITIZED_SLOWDOWN * playerBounds::NOTICEABLY_SLOWER)
        << "without a manager it showed " << bare / 1ms << " ms after it was made";
}

TEST_P(DesktopWindowWithAManager, ShowsSoonWhereTheManagerStopsForGoodWhileAskedWhatFrameItGives) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    // Stopped, and gone once the game has asked it, so that no answer ever comes and the window shows as soon as the
    // game gives up asking.
    screen.pauseManager();
    Game game(screen, mData.path(), {.whenFound = [&] {
                  std::this_thread::sleep_for(ASKED_BY_THEN);
                  screen.killManager();
              }});
    expectShownAsSoonAsWithoutAManager(game);
    EXPECT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
}

TEST_P(DesktopWindowWithAManager, TakesTheSizeChosenInAWindowThatThePlayerMaximised) {
    const struct {
        const char* choice;
        std::function<void(VirtualScreen&, const Game&)> choose;
        ScreenBox size;
    } cases[] = {
        {"full screen, and then the window that it left",
         [](VirtualScreen& screen, const Game& game) {
             screen.press(game.window(), "F11");
             ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
             screen.press(game.window(), "F11");
         },
         MEDIUM_WINDOW},
        {"the small window on the options screen",
         [](VirtualScreen& screen, const Game& game) {
             for (const StageClick& click : TO_THE_OPTIONS)
                 ASSERT_TRUE(clickStage(screen, game, click)) << click.taken;
             ASSERT_TRUE(clickStage(screen, game, SMALL_WINDOW_CHOICE));
         },
         SMALL_WINDOW},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.choice);
        const engine::TemporaryDirectory data;
        VirtualScreen screen(1366, 768, GetParam(), data.path());
        const Game game(screen, data.path());
        ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
        screen.press(game.window(), "F11");
        ASSERT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); }, CHANGE_TIME))
            << describeWindow(game);
        AnotherClient(screen.name()).maximise(game.window());
        ASSERT_TRUE(settles([&] { return game.inside().width > MEDIUM_WINDOW.width; }, CHANGE_TIME))
            << "not maximised: " << describeWindow(game);

        each.choose(screen, game);
        EXPECT_TRUE(settles([&] { return isWindowWholeAndCentred(game, screen, each.size); }, CHANGE_TIME))
            << describeWindow(game);
    }
}

INSTANTIATE_TEST_SUITE_P(, DesktopWindowWithAManager, testing::Values(Manager::Openbox, Manager::Metacity), nameOf);

/// Where no manager answers a request for full screen, the game fills the screen with its window itself.
class DesktopWindowFillingTheScreenItself : public testing::Test {
protected:
    void expectFilledScreen(VirtualScreen& screen, GameOptions options = {}) {
        Game game(screen, mData.path(), std::move(options));
        EXPECT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
        EXPECT_TRUE(eventually([&] { return pictureCoversScreen(screen); }, CHANGE_TIME));
    }

    engine::TemporaryDirectory mData;
};

TEST_F(DesktopWindowFillingTheScreenItself, WhereAManagerWasKilledAndLeftItsNamesBehind) {
    VirtualScreen screen(1366, 768, Manager::Openbox, mData.path());
    screen.killManager();
    ASSERT_NO_FATAL_FAILURE(expectFilledScreen(screen));
}

TEST_F(DesktopWindowFillingTheScreenItself, WhereTheManagerOffersNoFullScreen) {
    VirtualScreen screen(1366, 768, Manager::WithoutFullscreen, mData.path());
    ASSERT_NO_FATAL_FAILURE(expectFilledScreen(screen));
}

TEST_F(DesktopWindowFillingTheScreenItself, AboveAWindowThatCoveredIt) {
    VirtualScreen screen(1366, 768, Manager::None, mData.path());
    ASSERT_NO_FATAL_FAILURE(expectFilledScreen(screen, {.whenShown = [&] { screen.cover(); }}));
}

TEST_F(DesktopWindowFillingTheScreenItself, SoonWhereTheManagerNeverAnswersWhatFrameItWouldGive) {
    VirtualScreen screen(1366, 768, Manager::WithoutAnswers, mData.path());
    Game game(screen, mData.path());
    // It gives up asking, and shows.
    ASSERT_TRUE(game.foundAt() && game.firstShown());
    expectShownAsSoonAsWithoutAManager(game);
    EXPECT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
}

class DesktopWindowUnderAManagerThatForetellsNoFrame : public DesktopWindow {};

TEST_P(DesktopWindowUnderAManagerThatForetellsNoFrame, ReopensWhereItStaysByTheFrameOfTheRunBefore) {
    VirtualScreen screen(1366, 768, GetParam(), mData.path());
    ASSERT_NO_FATAL_FAILURE(leaveInAWindow(screen));
    ASSERT_NO_FATAL_FAILURE(expectToOpenWhereItStays(screen));
}

INSTANTIATE_TEST_SUITE_P(, DesktopWindowUnderAManagerThatForetellsNoFrame, testing::Values(Manager::WithoutFullscreen),
                         nameOf);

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

/// The game's smallest window, in which it takes least to draw a picture and so has most of each frame to wait in.
constexpr ScreenBox SMALLEST_WINDOW{0, 0, 480, 270};
constexpr auto STILL_MENU_TIME = 3s;
/// What a game at a still menu may take of a core for each picture on its main thread, which draws them and waits
/// between them: an eighth of a frame at 60 a second. Its drawing took 0.3 to 0.75 ms of it at the smallest window,
/// beside two busy processes per core or not, and 1 to 1.3 ms under the sanitizers; where it spun while it waited for
/// the next frame, 2.7 to 4.7 ms beside them, and 9 to 11 ms without.
constexpr std::chrono::microseconds MOST_CORE_TIME_PER_PICTURE = SANITIZED_SLOWDOWN * 2000us;

TEST(DesktopWindowWithoutAManager, AtAStillMenuTakesACoreForLittleMoreThanDrawingItsPictures) {
    const engine::TemporaryDirectory data;
    VirtualScreen screen(1366, 768, Manager::None, data.path());
    Game game(screen, data.path());
    screen.press(game.window(), "F11");
    game.follow(FOLLOW_TIME);
    AnotherClient(screen.name()).resizeWindow(game.window(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    ASSERT_TRUE(
        eventually([&] { return game.pictures().back().probe.inside.width == SMALLEST_WINDOW.width; }, CHANGE_TIME));

    // The menu moves on its own, so that each frame's picture is another.
    const std::size_t picturesBefore = game.pictures().size();
    const std::optional<std::chrono::nanoseconds> before = game.coreTime();
    ASSERT_TRUE(before) << "the kernel does not say how long a thread has run";
    game.follow(STILL_MENU_TIME);
    const std::chrono::nanoseconds taken = game.coreTime().value_or(*before) - *before;
    const std::size_t pictures = game.pictures().size() - picturesBefore;
    ASSERT_GT(pictures, 0u);
    EXPECT_LE(taken / pictures, MOST_CORE_TIME_PER_PICTURE)
        << "its main thread ran for " << taken / 1ms << " ms in " << STILL_MENU_TIME / 1ms << " ms, in which "
        << pictures << " pictures showed";
}

TEST(DesktopWindowWithoutAManager, ShowsWhereTheProgramThatTookItsRequestToShowStopsBeforeAnsweringIt) {
    const engine::TemporaryDirectory data;
    VirtualScreen screen(1366, 768, Manager::None, data.path());
    // As a manager does that stops for good before it gets to the window's request: nobody else would answer it.
    std::optional<AnotherClient> taker(std::in_place, screen.name());
    taker->takeRequestsToShow();
    Clock::time_point stopped;
    const Game game(screen, data.path(), {.whenFound = [&] {
                        ASSERT_TRUE(taker->askedToShow(LAUNCH_TIME));
                        taker.reset();
                        stopped = Clock::now();
                    }});
    EXPECT_LT(*game.firstShown() - stopped, SHOWN_WITHIN);
}

TEST(DesktopWindowWithoutAManager, HoldsTheDisplayLongAfterTheLastChangeOfSizeOnlyOnNewsThatTheSizeMayChange) {
    const engine::TemporaryDirectory data;
    VirtualScreen screen(1366, 768, Manager::None, data.path());
    Game game(screen, data.path());
    ASSERT_TRUE(settles([&] { return fillsScreen(game, screen); }, CHANGE_TIME)) << describeWindow(game);
    screen.press(game.window(), "F11");
    ASSERT_TRUE(settles([&] { return isMediumWindowWholeAndCentred(game, screen); }, CHANGE_TIME))
        << describeWindow(game);

    // Done to the window by another program, as a manager or a tool of the desktop would.
    AnotherClient client(screen.name());
    const VirtualScreen::WindowId window = game.window();
    // As a manager does once the window is out of its full screen: here nobody takes away the state that the game
    // gave the window for its full-screen start.
    client.setAtoms(window, "_NET_WM_STATE", {});
    const struct {
        const char* what;
        std::function<void()> act;
        bool mayChangeSize;
    } news[] = {
        {"the time of the player's last input written, as at each key press and click",
         [&] { client.setCardinals(window, "_NET_WM_USER_TIME", {12345}); }, false},
        {"its state written as it gains the keyboard's focus",
         [&] { client.setAtoms(window, "_NET_WM_STATE", {"_NET_WM_STATE_FOCUSED"}); }, false},
        {"moved", [&] { client.move(window, 30, 40); }, false},
        {"put in full screen by its state",
         [&] {
             client.setAtoms(window, "_NET_WM_STATE", {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_FOCUSED"});
         },
         true},
        {"given a frame",
         [&] {
             client.setCardinals(window, "_NET_FRAME_EXTENTS", {3, 4, 25, 5});
         },
         true},
        {"taken into a window of another program's", [&] { client.takeIn(window); }, true},
        {"sized", [&] { client.resizeWindow(window, 1000, 600); }, true},
    };
    for (const auto& each : news) {
        SCOPED_TRACE(each.what);
        game.follow(LONG_AFTER_A_CHANGE);
        const std::size_t held = game.holds();
        each.act();
        game.follow(HEARD_WITHIN);
        EXPECT_EQ(game.holds() > held, each.mayChangeSize);
    }
}

/// A display number that no X server has taken.
std::string unusedDisplay() {
    for (int number = 200;; ++number)
        if (!std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number)) &&
            !std::filesystem::exists(fmt::format("/tmp/.X{}-lock", number)))
            return fmt::format(":{}", number);
}

std::map<std::filesystem::path, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path()] = entry.is_regular_file() ? readText(entry.path()) : "";
    return files;
}

TEST(AProgramWithoutADisplay, StopsAndSaysWhatItCannotReach) {
    const std::string unused = unusedDisplay();
    const struct {
        const char* program;
        const char* folder;
        std::string display;
        std::string said;
    } cases[] = {
        {RUNEVALE_DESKTOP_PROGRAM, "runevale", "", "runevale: no display: DISPLAY is not set\n"},
        {RUNEVALE_DESKTOP_PROGRAM, "runevale", unused, "runevale: cannot open display " + unused + "\n"},
        {RUNEVALE_TOUCH_PROGRAM, "runevale-touch", "", "runevale-touch: no display: DISPLAY is not set\n"},
        {RUNEVALE_TOUCH_PROGRAM, "runevale-touch", unused, "runevale-touch: cannot open display " + unused + "\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} with DISPLAY '{}'", each.folder, each.display));
        const engine::TemporaryDirectory data;
        std::filesystem::create_directory(data.path() / each.folder);
        // Not a profile that the game could read: a game that ran would start a new one in its place.
        std::ofstream(data.path() / each.folder / "runevale_gamesave_final") << "a profile of another kind";
        const auto before = filesIn(data.path());
        const std::filesystem::path output = data.path() / "output.txt";
        ChildProcess program(
            {.command = {each.program}, .environment = playerEnvironment(each.display, data.path()), .output = output});
        const std::optional<int> status = program.wait(NO_DISPLAY_TIME);
        const std::optional<int> killedBy = program.killedBy();
        program.stop(QUIT_TIME);
        ASSERT_TRUE(status.has_value()) << describeEnd(status, killedBy);
        EXPECT_NE(*status, 0);
        EXPECT_EQ(readText(output), each.said);
        std::filesystem::remove(output);
        EXPECT_EQ(filesIn(data.path()), before);
    }
}

} // namespace
} // namespace runevale
