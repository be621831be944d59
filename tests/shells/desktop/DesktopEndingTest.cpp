// The desktop edition when its X server goes, or another program destroys its window, under two window managers and
// none: it ends as a quit does, with its profile saved, and says what happened.

#include "engine/data/AmfReader.h"
#include "tests/shells/desktop/AnotherClient.h"
#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/desktop/WindowTestSupport.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <cstring>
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
constexpr auto END_TIME = 20s;
/// Once the menu has loaded.
constexpr const char* STORED_MODE_APPLIES = "DesktopShell - the stored window mode applies";
/// F11 on the menu of a new account, which starts in full screen, chooses the medium window. Only a save keeps it.
constexpr const char* LEFT_FULL_SCREEN = "PlayerDataManager.setResolutionMode - the windowed mode is now 1";
constexpr int FULL_SCREEN_MODE = 3;
constexpr int MEDIUM_WINDOW_MODE = 1;
constexpr const char* PROFILE = "runevale/runevale_gamesave_final";
constexpr const char* PROFILE_BACKUP = "runevale/runevale_gamesave_final_bak";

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

/// A new account's game on its menu, left for a window by F11 as the player's last act before the end comes.
class DesktopGameEnding : public testing::TestWithParam<Manager> {
protected:
    DesktopGameEnding()
        : mScreen(1366, 768, GetParam(), mData.path()),
          mGame({.command = {RUNEVALE_DESKTOP_PROGRAM},
                 .environment = playerEnvironment(mScreen.name(), mData.path()),
                 .output = mLog}) {}

    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return log().find(STORED_MODE_APPLIES) != std::string::npos; }, LAUNCH_TIME))
            << log();
        ASSERT_TRUE(eventually([&] { return (mWindow = mScreen.findWindow("runevale")).has_value(); }, CHANGE_TIME));
        mScreen.press(*mWindow, "F11");
        ASSERT_TRUE(eventually([&] { return log().find(LEFT_FULL_SCREEN) != std::string::npos; }, CHANGE_TIME))
            << log();
        ASSERT_EQ(storedWindowMode(readText(mData.path() / PROFILE)), FULL_SCREEN_MODE)
            << "the profile was saved before the end came";
        mWrittenBefore = {last_write_time(mData.path() / PROFILE), last_write_time(mData.path() / PROFILE_BACKUP)};
    }

    /// Ended with `status` and no signal, said `line` and nothing of Xlib's own, and saved the profile whole, main file
    /// and backup, after the player's last act.
    void expectEndedAsAQuit(int status, const std::string& line) {
        const std::optional<int> ended = mGame.wait(END_TIME);
        EXPECT_EQ(ended, status) << describeEnd(ended, mGame.killedBy()) << "\n" << log();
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

INSTANTIATE_TEST_SUITE_P(, DesktopGameEnding, testing::Values(Manager::Openbox, Manager::Metacity, Manager::None),
                         nameOf);

} // namespace
} // namespace runevale
