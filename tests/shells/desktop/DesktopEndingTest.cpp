// The desktop edition when its X server goes, or another program destroys its window, under two window managers and
// none: it ends as a quit does, with its profile saved, and says what happened; also where a broken pipe comes first,
// or a chooser of files will not end. A false alarm that the window has gone ends nothing. And however one of its
// message boxes ends, by the player, the display, a signal or a kill, the game ends as it is to, and nothing of it is
// left running.

#include "engine/data/AmfReader.h"
#include "tests/shells/desktop/AnotherClient.h"
#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/desktop/WindowTestSupport.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <fmt/ranges.h>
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
constexpr auto END_TIME = 20s;
/// Time for a screen to come in, after which a click that it did not take is made again.
constexpr auto SCREEN_TIME = 1500ms;
/// Once the menu has loaded.
constexpr const char* STORED_MODE_APPLIES = "DesktopShell - the stored window mode applies";
/// F11 on the menu of a new account, which starts in full screen, chooses the medium window. Only a save keeps it.
constexpr const char* LEFT_FULL_SCREEN = "PlayerDataManager.setResolutionMode - the windowed mode is now 1";
constexpr int FULL_SCREEN_MODE = 3;
constexpr int MEDIUM_WINDOW_MODE = 1;
constexpr const char* PROFILE = "runevale/runevale_gamesave_final";
constexpr const char* PROFILE_BACKUP = "runevale/runevale_gamesave_final_bak";
/// Long after a game whose alarm is false would have ended: it saves and ends within milliseconds of one.
constexpr auto FALSE_ALARM_TIME = 1s;
/// A point on the 640 x 360 stage, and what the game writes in its log once it has taken a click there.
struct StageClick {
    double x, y;
    const char* taken;
};
constexpr double STAGE_WIDTH = 640;
constexpr double STAGE_HEIGHT = 360;
/// From the title screen of a new account to a chooser of the file to import, by START and IMPORT SAVES.
constexpr std::array<StageClick, 2> TO_THE_IMPORT{
    {{320, 262, "Player clicked start on title screen"}, {530, 318, "Player clicked import save button"}}};
/// A chooser of files that does not end when asked, as one hung on the display that has gone may, and says beside
/// itself that it has started and, by a file's time, when it was first asked to end.
constexpr const char* STUCK_CHOOSER = "#!/bin/sh\n"
                                      "trap '[ -e \"$0.asked\" ] || : > \"$0.asked\"; kill $! 2>/dev/null' TERM\n"
                                      "echo $$ > \"$0.started\"\n"
                                      "while :; do /bin/sleep 600 & wait $!; done\n";

/// The window mode in a stored profile, which must be whole: the object that holds the payload, and in it the account
/// and the save slots, with nothing after them.
int storedWindowMode(const std::string& file) {
    engine::AmfReader outer(engine::asBytes(file), "the profile");
    const engine::AmfValue stored = outer.read();
    if (!outer.atEnd() || !stored.object())
        throw std::runtime_error("the profile holds more or other than one object");
    const engine::AmfValue* payload = stored.object()->find("GameSaves");
    if (!payload || !payload->bytes())
        throw std::runtime_error("the profile has no payload");
    engine::AmfReader inner(*payload->bytes(), "the payload");
    const engine::AmfValue account = inner.read();
    const engine::AmfValue slots = inner.read();
    const engine::AmfValue* mode = account.object() ? account.object()->find("ResolutionMode") : nullptr;
    if (!inner.atEnd() || !slots.array() || !mode)
        throw std::runtime_error("the payload is not an account and its slots");
    return static_cast<int>(mode->toNumber());
}

/// Clicks a point of the stage, which fills the window's inside, until the game that writes `log` takes it: a screen
/// that is still coming in may miss it.
bool clickStage(VirtualScreen& screen, VirtualScreen::WindowId window, const StageClick& click,
                const std::filesystem::path& log) {
    const std::size_t before = occurrences(readText(log), click.taken);
    return eventually(
        [&] {
            const ScreenBox inside = screen.inside(window);
            const double scale = std::min(inside.width / STAGE_WIDTH, inside.height / STAGE_HEIGHT);
            screen.click(static_cast<int>(inside.x + (inside.width - STAGE_WIDTH * scale) / 2 + click.x * scale),
                         static_cast<int>(inside.y + (inside.height - STAGE_HEIGHT * scale) / 2 + click.y * scale));
            return eventually([&] { return occurrences(readText(log), click.taken) > before; }, SCREEN_TIME);
        },
        LAUNCH_TIME);
}

/// The player's environment, where the chooser of files that comes first on the path is `chooser`.
std::map<std::string, std::string> environmentWithChooser(const std::string& display, const std::filesystem::path& data,
                                                          const std::filesystem::path& chooser) {
    std::map<std::string, std::string> environment = playerEnvironment(display, data);
    const char* path = std::getenv("PATH");
    environment["PATH"] = chooser.parent_path().string() + (path ? std::string(":") + path : "");
    return environment;
}

/// A new account's game on its menu, left for a window by F11 as the player's last act before the end comes.
class DesktopGameEnding : public testing::TestWithParam<Manager> {
protected:
    DesktopGameEnding()
        : mScreen(1366, 768, GetParam(), mData.path()), mChooser(installChooser(mData.path() / "choosers" / "zenity")),
          mGame({.command = {RUNEVALE_DESKTOP_PROGRAM},
                 .environment = environmentWithChooser(mScreen.name(), mData.path(), mChooser),
                 .output = mLog}) {}

    static std::filesystem::path installChooser(const std::filesystem::path& path) {
        create_directories(path.parent_path());
        std::ofstream(path) << STUCK_CHOOSER;
        permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return log().find(STORED_MODE_APPLIES) != std::string::npos; }, LAUNCH_TIME))
            << log();
        ASSERT_TRUE(eventually([&] { return (mWindow = mScreen.findWindow("runevale")).has_value(); }, CHANGE_TIME));
        mScreen.press(*mWindow, "F11");
        ASSERT_TRUE(eventually([&] { return log().find(LEFT_FULL_SCREEN) != std::string::npos; }, CHANGE_TIME))
            << log();
        ASSERT_EQ(storedWindowMode(readText(mData.path() / PROFILE)), FULL_SCREEN_MODE)
            << "the profile was saved before the end came";
        noteWrites();
    }

    /// What the end is to save after.
    void noteWrites() {
        mWrittenBefore = {last_write_time(mData.path() / PROFILE), last_write_time(mData.path() / PROFILE_BACKUP)};
    }

    /// Ended with `status` and no signal, said `line` and nothing of Xlib's own, and saved the profile whole, main file
    /// and backup, after the player's last act.
    void expectEndedAsAQuit(int status, const std::string& line) {
        const std::optional<int> ended = mGame.wait(END_TIME);
        EXPECT_EQ(ended, status) << describeEnd(ended, mGame.killedBy()) << "\n"
                                 << log() << (ended ? "" : "where it was:\n" + mGame.describeThreads());
        EXPECT_EQ(occurrences(log(), line + "\n"), 1) << log();
        EXPECT_EQ(log().find("X connection"), std::string::npos) << log();
        EXPECT_EQ(log().find("X Error"), std::string::npos) << log();

        const std::string profile = readText(mData.path() / PROFILE);
        EXPECT_EQ(readText(mData.path() / PROFILE_BACKUP), profile);
        EXPECT_EQ(storedWindowMode(profile), MEDIUM_WINDOW_MODE);
        EXPECT_GT(last_write_time(mData.path() / PROFILE), mWrittenBefore.first) << "not written since";
        EXPECT_GT(last_write_time(mData.path() / PROFILE_BACKUP), mWrittenBefore.second) << "not written since";
    }

    std::string log() const { return readText(mLog); }

    engine::TemporaryDirectory mData;
    std::filesystem::path mLog = mData.path() / "game.log";
    VirtualScreen mScreen;
    std::filesystem::path mChooser;
    ChildProcess mGame;
    std::optional<VirtualScreen::WindowId> mWindow;
    std::pair<std::filesystem::file_time_type, std::filesystem::file_time_type> mWrittenBefore;
};

TEST_P(DesktopGameEnding, WhereTheDisplayGoesSavesAndFails) {
    mScreen.stopServer();
    expectEndedAsAQuit(EXIT_FAILURE, fmt::format("runevale: lost the connection to display {}", mScreen.name()));
}

TEST_P(DesktopGameEnding, WhereAnotherProgramClosesTheWindowSavesAndEnds) {
    // As `xdotool windowclose` does.
    AnotherClient(mScreen.name()).destroyWindow(*mWindow);
    expectEndedAsAQuit(EXIT_SUCCESS, "runevale: another program closed the window");
}

TEST_P(DesktopGameEnding, WhereAWriteToTheServerThatHasGoneBreaksThePipeFirstSavesAndFails) {
    // As a write does to the connection of a server that has gone, before the game has read of its end.
    mGame.signal(SIGPIPE);
    mScreen.stopServer();
    expectEndedAsAQuit(EXIT_FAILURE, fmt::format("runevale: lost the connection to display {}", mScreen.name()));
}

TEST_P(DesktopGameEnding, AFalseAlarmThatTheWindowIsGoneEndsNothing) {
    AnotherClient client(mScreen.name());
    client.sendDestroyNotice(*mWindow);
    ASSERT_TRUE(client.ping(*mWindow, CHANGE_TIME)) << "the game did not take the notice\n" << log();
    ASSERT_EQ(mGame.wait(FALSE_ALARM_TIME), std::nullopt) << describeEnd(mGame.wait(0ms), mGame.killedBy()) << "\n"
                                                          << log();

    // And the window's going, once it goes.
    client.destroyWindow(*mWindow);
    expectEndedAsAQuit(EXIT_SUCCESS, "runevale: another program closed the window");
}

TEST_P(DesktopGameEnding, WhereTheDisplayGoesBehindAChooserThatWillNotEndSavesAndFails) {
    for (const StageClick& click : TO_THE_IMPORT)
        ASSERT_TRUE(clickStage(mScreen, *mWindow, click, mLog)) << click.taken << "\n" << log();
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(mChooser.string() + ".started"); }, CHANGE_TIME))
        << log();
    noteWrites();
    mScreen.stopServer();
    expectEndedAsAQuit(EXIT_FAILURE, fmt::format("runevale: lost the connection to display {}", mScreen.name()));
    EXPECT_TRUE(engine::hasEnded(std::stoi(readText(mChooser.string() + ".started")))) << "the chooser outlived it";
    // A chooser that will not end holds nothing back: the profile is saved before the game asks it to end, and so
    // before it waits on it.
    const std::filesystem::path asked = mChooser.string() + ".asked";
    ASSERT_TRUE(std::filesystem::exists(asked)) << "the chooser was never asked to end";
    const auto savedAfterAsking = last_write_time(mData.path() / PROFILE) - last_write_time(asked);
    EXPECT_LE(savedAfterAsking, 0ms) << "saved " << savedAfterAsking / 1ms << " ms after it asked the chooser to end";
}

INSTANTIATE_TEST_SUITE_P(, DesktopGameEnding, testing::Values(Manager::Openbox, Manager::Metacity, Manager::None),
                         nameOf);

/// Long after the last of the game's processes should have gone: they went within 0.15 s on a quiet machine, and
/// within 1.1 s on one with two busy processes for each core.
constexpr auto NOTHING_LEFT_AFTER = 5s;

/// A copy of the built game in `folder` whose file at `damaged` is cut to half its size; the rest of its pack is the
/// build's own.
std::filesystem::path copyWithADamagedFile(const std::filesystem::path& folder, const std::filesystem::path& damaged) {
    const std::filesystem::path built = std::filesystem::path(RUNEVALE_DESKTOP_PROGRAM).parent_path();
    create_directories(folder);
    const std::filesystem::path program = folder / std::filesystem::path(RUNEVALE_DESKTOP_PROGRAM).filename();
    // A copy rather than a link: the game finds its pack beside the file that it was started from.
    copy_file(RUNEVALE_DESKTOP_PROGRAM, program);
    const auto linkAllBut = [&](const auto& self, const std::filesystem::path& part) -> void {
        create_directories(folder / part);
        for (const auto& entry : std::filesystem::directory_iterator(built / part)) {
            const std::filesystem::path each = part / entry.path().filename();
            if (each == damaged) {
                const std::string whole = readText(entry.path());
                std::ofstream(folder / each, std::ios::binary) << whole.substr(0, whole.size() / 2);
            } else if (damaged.string().starts_with(each.string() + "/")) {
                self(self, each);
            } else {
                create_symlink(entry.path(), folder / each);
            }
        }
    };
    linkAllBut(linkAllBut, *damaged.begin());
    return program;
}

class MessageBoxEnding;

/// The game's message boxes: one that says why it cannot start, after which it ends, over its window or before the
/// window shows; and one that says that there is no chooser of files, after which it goes on.
enum class Box { CannotStart, CannotStartUnshown, NoChooser };

/// The file that is damaged for a box that says why the game cannot start: its data, which it reads once its window
/// shows the start-up picture, or that picture.
std::filesystem::path damagedFileFor(Box box) {
    return box == Box::CannotStart ? "assets/data/bgamedata.bin" : "assets/img/3x/loading/startup.png";
}

/// A way that a message box may end.
struct BoxEnding {
    const char* name;
    Box box;
    void (*end)(MessageBoxEnding& test);
    /// The game's status, or none where it is killed.
    std::optional<int> status;
    /// What it says once as it ends, where "{}" stands for the display's name; none where it says nothing of it.
    const char* says = nullptr;
};

void PrintTo(const BoxEnding& ending, std::ostream* out) {
    *out << ending.name;
}

/// A new account's game on one of its message boxes: a game whose data is damaged, as it starts, or one with no
/// chooser of files, on the menu, where the player has asked to import saves.
class MessageBoxEnding : public testing::TestWithParam<BoxEnding> {
public:
    VirtualScreen& screen() { return mScreen; }
    ChildProcess& game() { return mGame; }
    VirtualScreen::WindowId box() const { return *mBox; }
    /// The process that shows the box, beside the game's.
    int boxProcess() const { return mBoxProcess; }

protected:
    MessageBoxEnding()
        : mScreen(1366, 768, Manager::Openbox, mData.path()),
          mGame(
              {.command = {GetParam().box == Box::NoChooser
                               ? std::string(RUNEVALE_DESKTOP_PROGRAM)
                               : copyWithADamagedFile(mData.path() / "game", damagedFileFor(GetParam().box)).string()},
               .environment = environment(),
               .output = mLog}) {}

    /// Where there is to be no chooser, a path on which none is found.
    std::map<std::string, std::string> environment() const {
        std::map<std::string, std::string> environment = playerEnvironment(mScreen.name(), mData.path());
        if (GetParam().box == Box::NoChooser) {
            create_directories(mData.path() / "nothing");
            environment["PATH"] = (mData.path() / "nothing").string();
        }
        return environment;
    }

    void SetUp() override {
        if (GetParam().box == Box::NoChooser) {
            ASSERT_TRUE(eventually([&] { return log().find(STORED_MODE_APPLIES) != std::string::npos; }, LAUNCH_TIME))
                << log();
            ASSERT_TRUE(
                eventually([&] { return (mWindow = mScreen.findWindow("runevale")).has_value(); }, CHANGE_TIME));
            for (const StageClick& click : TO_THE_IMPORT)
                ASSERT_TRUE(clickStage(mScreen, *mWindow, click, mLog)) << click.taken << "\n" << log();
        }
        ASSERT_TRUE(eventually([&] { return (mBox = mScreen.findDialog()).has_value(); }, LAUNCH_TIME)) << log();
        std::vector<int> others = mGame.runningInItsGroup();
        std::erase(others, mGame.pid());
        ASSERT_EQ(others.size(), 1U) << "not one process beside the game's that shows the box\n" << log();
        mBoxProcess = others.front();
    }

    std::string log() const { return readText(mLog); }

    engine::TemporaryDirectory mData;
    std::filesystem::path mLog = mData.path() / "game.log";
    VirtualScreen mScreen;
    ChildProcess mGame;
    std::optional<VirtualScreen::WindowId> mWindow;
    std::optional<VirtualScreen::WindowId> mBox;
    int mBoxProcess = 0;
};

TEST_P(MessageBoxEnding, EndsTheGameAndLeavesNothingOfItRunning) {
    const BoxEnding& ending = GetParam();
    ending.end(*this);
    EXPECT_TRUE(eventually([&] { return mGame.runningInItsGroup().empty(); }, NOTHING_LEFT_AFTER))
        << "left running: " << fmt::format("{}", fmt::join(mGame.runningInItsGroup(), ", ")) << "\n"
        << log() << (mGame.isRunning() ? "where the game was:\n" + mGame.describeThreads() : "");
    // Its status comes once the system has torn its threads down, which a loaded machine takes seconds to.
    const std::optional<int> status = mGame.wait(END_TIME);
    if (ending.status)
        EXPECT_EQ(status, ending.status) << describeEnd(status, mGame.killedBy()) << "\n" << log();
    else
        EXPECT_EQ(mGame.killedBy(), SIGKILL) << describeEnd(status, mGame.killedBy());
    if (ending.says)
        EXPECT_EQ(occurrences(log(), fmt::format(fmt::runtime(ending.says), mScreen.name()) + "\n"), 1) << log();
    EXPECT_EQ(log().find("X connection"), std::string::npos) << log();
    EXPECT_EQ(log().find("X Error"), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(
    , MessageBoxEnding,
    testing::Values(BoxEnding{"WhereThePlayerPressesOk", Box::CannotStart,
                              [](MessageBoxEnding& test) { test.screen().press(test.box(), "Return"); }, EXIT_FAILURE},
                    BoxEnding{"WhereTheDisplayGoes", Box::CannotStart,
                              [](MessageBoxEnding& test) { test.screen().stopServer(); }, EXIT_FAILURE,
                              "runevale: lost the connection to display {}"},
                    BoxEnding{"WhereTheDisplayGoesBeforeTheWindowShows", Box::CannotStartUnshown,
                              [](MessageBoxEnding& test) { test.screen().stopServer(); }, EXIT_FAILURE,
                              "runevale: lost the connection to display {}"},
                    BoxEnding{"WhereTheGamesProcessIsKilled", Box::CannotStart,
                              [](MessageBoxEnding& test) { test.game().signal(SIGKILL); }, std::nullopt},
                    BoxEnding{"WhereTheGameIsAskedToEnd", Box::CannotStart,
                              [](MessageBoxEnding& test) { test.game().signal(SIGTERM); }, EXIT_FAILURE},
                    BoxEnding{"WhereTheBoxIsAskedToEnd", Box::CannotStart,
                              [](MessageBoxEnding& test) { kill(test.boxProcess(), SIGTERM); }, EXIT_FAILURE},
                    // As it is without a box: it saves and ends.
                    BoxEnding{"WhereTheGameIsAskedToEndOnABoxAfterWhichItWouldGoOn", Box::NoChooser,
                              [](MessageBoxEnding& test) { test.game().signal(SIGTERM); }, EXIT_SUCCESS}),
    [](const testing::TestParamInfo<BoxEnding>& info) { return std::string(info.param.name); });

} // namespace
} // namespace runevale
