/*
 * Launches simulated games and checks what surrounds the battles: the window mode, sound volume,
 * the Escape key, the background and uncaught errors. What must be in place before the launch,
 * such as a constant, a shell, a device or a storage, goes in through the options of GameDriver,
 * while later changes go through PlayerData, the runtime or key presses. The results are read from
 * the host's window state, the log, the sounds, the screens and the save. Several tests call
 * quitAndRestart() to see what a second launch makes of the stored choices.
 */
#include "Constants.h"
#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/controls/Screen.h"
#include "engine/data/Error.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/Storage.h"
#include "framework/GameEventType.h"
#include "framework/PlayerDataManager.h"
#include "framework/ResolutionType.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/GameSave.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/scenes/game/BattleAssets.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/popups/PopupDataShowTextInfo.h"
#include "game/ui/popups/PopupShowTextInfo.h"
#include "shells/desktop/DesktopShell.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

// Reads the player's current binding, so the tests keep working when the default key changes. It
// goes through the global PlayerData, so call it while a game is running.
int fullscreenKey() {
    return Globals::PlayerData->getKeyBinding(KeyBinding::TOGGLE_FULLSCREEN);
}

// Both ways of changing the mode, the setting and the key, must send the same events and end in
// the same stored choice.
TEST(Shell, TheWindowModeFollowsTheKeyAndIsKeptForTheNextLaunch) {
    GameDriver game;
    std::string events;
    globalEvents().addEventListener(GameEventType::GAME_FULLSCREEN, {&game, [&] { events += "F"; }});
    globalEvents().addEventListener(GameEventType::GAME_WINDOWED, {&game, [&] { events += "W"; }});
    EXPECT_TRUE(game.host().fullscreen);

    Globals::PlayerData->setResolutionMode(ResolutionType::FULLSCREEN);
    EXPECT_TRUE(game.host().fullscreen);
    Globals::PlayerData->setResolutionMode(ResolutionType::WINDOWED_SMALL);
    game.pressKey(fullscreenKey());
    game.pressKey(fullscreenKey());
    // Another press would add an F to the events if disabled keys still reached the toggle.
    Globals::DisableKeys = true;
    game.pressKey(fullscreenKey());
    // Setting full screen gives F even though the game is already in it, setting the small window
    // gives W, and the two key presses give F and W.
    EXPECT_EQ(events, "FWFW");

    // Emptied so that the size checked below can come from the relaunch alone. The toggling ended
    // in the small window, hence 854 by 480.
    game.host().requestedWindowSize = {};
    game.quitAndRestart();
    EXPECT_FALSE(game.host().fullscreen);
    EXPECT_EQ(game.host().requestedWindowSize, (Size{854, 480}));
}

TEST(Shell, TheStoredModeLeavesTheWindowThatTheLaunchOpenedWhereThePlayerHasMovedIt) {
    // As the program does: the window opens as the shell foresees it from what the last run stored.
    const auto openingAsForeseen = []() -> Ref<Shell> {
        Ref<DesktopShell> shell = make<DesktopShell>();
        Storage storage(runtime().options().storageDirectory);
        shell->foreseeWindow(storage, std::nullopt);
        return shell;
    };
    // The restart builds its shell through the same callback, so the second launch foresees its
    // window from the mode stored just before.
    GameDriver game({.createShell = openingAsForeseen});
    Globals::PlayerData->setResolutionMode(ResolutionType::WINDOWED_SMALL);
    game.host().requestedWindowSize = {};
    game.quitAndRestart();
    // Asked for again, the window would be centred once more.
    EXPECT_FALSE(game.host().fullscreen);
    EXPECT_EQ(game.host().requestedWindowSize, Size{});

    // A window that is not what the launch opened is sized as the mode asks.
    Globals::PlayerData->setResolutionMode(ResolutionType::WINDOWED_MEDIUM);
    EXPECT_EQ(game.host().requestedWindowSize, (Size{1280, 720}));
}

TEST(Shell, AnEditionCanStartInAWindow) {
    // Set before the launch, as the default counts when there is no stored choice yet. The size
    // that follows is the one WINDOWED_MEDIUM asks for.
    GameDriver game({.configure = [] { Constants::DESKTOP_DEFAULT_FULLSCREEN = false; }});
    EXPECT_FALSE(game.host().fullscreen);
    EXPECT_EQ(game.host().requestedWindowSize, (Size{1280, 720}));
}

TEST(Shell, AButtonClicksAtThePlayersVolume) {
    GameDriver game;
    const std::string click = "button_click";
    Globals::PlayerData->setSoundVolume(0.2);
    Globals::Theme->playSound(click);
    ASSERT_TRUE(sounds().findPlaying(click));
    EXPECT_EQ(sounds().findPlaying(click)->volume(), 0.2);

    // With sound off the click must not be started at all, rather than be played at volume 0, or
    // it would still appear in the list.
    Globals::PlayerData->enableSound(false);
    game.soundsPlayed().clear();
    game.tapToken("button_start");
    EXPECT_THAT(game.soundsPlayed(), testing::IsEmpty());
}

TEST(Shell, TheMusicOfABossFightsEndLoopsOnlyWhereTheEditionSaysSo) {
    for (const bool loops : {false, true}) {
        GameDriver game({.configure = [loops] { Constants::LOOP_BOSS_WIN_LOSS_MUSIC = loops; }});
        // Puts a sound that is already loaded under the boss music's name, so no boss fight has to
        // be played. It must be shorter than the five seconds below, or it would still be playing
        // without a loop.
        sounds().addSound(BattleAssets::BOSS_WIN_MUSIC, Globals::AssetManagerInstance->getSound("purchase"));
        BattleAssets::endBossMusicWith(BattleAssets::BOSS_WIN_MUSIC);
        game.advance(5);
        EXPECT_EQ(sounds().findPlaying(BattleAssets::BOSS_WIN_MUSIC) != nullptr, loops);
    }
}

// The toggle key has no effect on an 800 by 600 monitor, and the log tells the size that was
// found.
TEST(Shell, ASmallMonitorStaysInFullScreen) {
    GameDriver game({.device = DeviceFacts{.screenWidth = 800, .screenHeight = 600}});
    game.pressKey(fullscreenKey());
    EXPECT_TRUE(game.host().fullscreen);
    EXPECT_TRUE(game.logged("Monitor resolution is 800x600"));
}

TEST(Shell, EscapeIsTheBackKeyOfAnUncoveredMenuScreenAndNeverQuits) {
    {
        // Kept in a scope of its own, so this game is gone before the loop below builds others.
        GameDriver game;
        game.pressKey(KeyCode::ESCAPE);
        EXPECT_FALSE(runtime().hasQuit());
    }

    // Escape goes back from the options screen, unless what stands over it ignores Escape: then both stay.
    const std::vector<std::pair<std::string, std::function<Ref<DisplayObject>()>>> covers{
        {"nothing", [] { return Ref<DisplayObject>{}; }},
        {"a dialog",
         [] {
             const Ref<Quad> dialog = make<Quad>(10, 10);
             ModalDialogManager::getInstance().showDialog(dialog);
             return dialog;
         }},
        {"a popup with no close button",
         [] {
             const Ref<PopupShowTextInfo> popup =
                 make<PopupShowTextInfo>(std::make_shared<PopupDataShowTextInfo>("A message", PopupTweenType::NONE));
             PopupManager::getInstance().showPopup(popup, true);
             return popup;
         }},
    };
    for (const auto& [what, cover] : covers) {
        GameDriver game;
        game.showScreen(SceneMainMenu::MAIN_OPTIONS);
        // Holding the reference keeps the cover alive, so it can be asked whether it is still on
        // stage even if Escape took it away. It is null when nothing covers the screen, which also
        // picks the expected screen below.
        const Ref<DisplayObject> shown = cover();
        game.step();

        game.pressKey(KeyCode::ESCAPE);

        EXPECT_EQ(game.screenName(), shown ? SceneMainMenu::MAIN_OPTIONS : SceneMainMenu::MAIN_MENU) << what;
        if (shown)
            EXPECT_TRUE(shown->isOnStage()) << what;
    }
}

TEST(Shell, TheBackgroundSavesAndDoesNotCountAsPlayTime) {
    GameDriver game{Edition::Touch};
    game.save().Gems = 77;
    runtime().setActive(false);
    EXPECT_FALSE(stage().isStarted());
    // A minute in the background, which would lift the play time far above the limit of 5 if it
    // counted.
    game.advance(60);
    runtime().setActive(true);
    game.quitAndRestart();

    EXPECT_EQ(game.save().Gems, 77);
    EXPECT_LT(game.save().StatsData.readValue(GameStatType::PLAY_TIME), 5);
}

TEST(Shell, ABattleStandsStillUnderAnUncaughtError) {
    GameDriver game({.allowErrors = true});
    game.skipTutorials();
    game.startStage(1);
    // The guard catches the error and reports it the way the running game does, so the test itself
    // goes on.
    runtime().guard([] { throw Error("The ink ran dry"); });
    const double battleTime = game.battle().battleJuggler().elapsedTime();

    // Neither Escape nor ten more seconds may set the battle going again, so its clock must read
    // exactly the same afterwards.
    game.pressKey(KeyCode::ESCAPE);
    game.advance(10);

    EXPECT_EQ(game.battle().battleJuggler().elapsedTime(), battleTime);
    EXPECT_TRUE(game.showsText("The ink ran dry"));
}

TEST(Shell, GoingToTheBackgroundAfterAnUncaughtErrorLeavesTheSlotAsItWas) {
    GameDriver game({.allowErrors = true});
    game.skipTutorials();
    game.save().setFlag(FlagType::SAVE_FILE_HAS_BEEN_USED);
    game.startStage(1);
    // Gives the battle some play time that a wrongly made save could add to the slot.
    game.advance(5);
    runtime().guard([] { throw Error("The ink ran dry"); });
    const int playTime = game.save().StatsData.readValue(GameStatType::PLAY_TIME);
    // Forgets saves logged earlier, so a "saving game" found below could only come from going to
    // the background.
    game.traceLines().clear();

    runtime().setActive(false);

    EXPECT_FALSE(stage().isStarted());
    EXPECT_FALSE(game.logged("saving game"));
    EXPECT_EQ(game.save().StatsData.readValue(GameStatType::PLAY_TIME), playTime);
}

TEST(Shell, ADiskThatIsFullAtTheFirstLaunchIsReportedOnceThereIsATheme) {
    struct FullDisk : Storage {
        using Storage::Storage;
        // Fails on each write but leaves reading as it is, so the game still launches and first
        // meets the error when it stores something.
        void write(const std::string&, ByteView) override { throw Error("No space left"); }
    };
    // Swapped in during configuration, so that even the first write of the launch fails. No
    // message can be drawn before the theme exists, so the error has to be kept until then.
    GameDriver game({.configure = [] { runtime().setStorage(std::make_shared<FullDisk>("nowhere")); }});
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_TRUE(PopupManager::getInstance().isShowingFatalMessage());
    EXPECT_TRUE(game.popup());
}

} // namespace
} // namespace runevale
