/*
 * Launches the whole game under a GameDriver and checks what a start leads to: the screen and
 * layout for a device, the window foreseen from stored settings, and the notice given when a
 * device or an asset fails. The results are mostly read from process-wide state such as Globals,
 * Constants, stage() and runtime(), so they are checked while the driver lives; one test looks
 * after its end to see that this state is reset.
 */
#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "MySharedObject.h"
#include "Shell.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/display/Image.h"
#include "engine/runtime/KeyValueStore.h"
#include "engine/runtime/Storage.h"
#include "framework/DesktopSettings.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "framework/ResolutionType.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ProgressBar.h"
#include "game/scenes/SceneMainMenu.h"
#include "tests/support/engine/TemporaryDirectory.h"
#include "tests/support/game/GameDriver.h"
#include "vexlore_app.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runevale {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

Sprite& loadingLayer() {
    return *Globals::Game->getRenderLayer(RenderLayer::LOADING);
}

TEST(StartUp, BothEditionsReachTheMainMenuWithMusic) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        GameDriver game{edition};
        EXPECT_EQ(game.screenName(), SceneMainMenu::MAIN_MENU);
        EXPECT_EQ(Constants::IS_DESKTOP, edition == Edition::Desktop);
        EXPECT_EQ(loadingLayer().numChildren(), 0);
        EXPECT_THAT(game.traceLines(), testing::Contains(ContainsRegex(
                                           R"(^\[2\.6\.3 [0-9]+\.[0-9]{3} - SceneMainMenu - done loading assets\]$)")));
        game.advance(1);
        EXPECT_DOUBLE_EQ(Globals::CurSong->volume(), 0.5);
    }
}

TEST(StartUp, ARunLeavesNothingBehind) {
    const std::size_t before = Object::liveCount();
    // The unnamed driver dies at the end of this statement, so the count below is taken after a
    // launch, a restart and a full teardown. Held in a variable, it would keep its objects alive
    // and raise the count.
    GameDriver{Edition::Desktop}.restart();
    EXPECT_EQ(Object::liveCount(), before);
    EXPECT_FALSE(Constants::IS_DESKTOP);
    EXPECT_FALSE(Globals::PlayerData);
}

TEST(StartUp, ThePictureShowsFromTheFirstFrameAndThenLiesUnderTheBar) {
    GameDriver game({.edition = Edition::Touch, .waitForMenu = false});
    ASSERT_TRUE(stage().cover());
    // The bounds are copied here because the cover is gone after the hand-over. The picture that
    // takes its place must have the same bounds, so that nothing jumps on screen, and it sits at
    // index 1, below the bar at index 2.
    const Rect covered = stage().cover()->bounds();

    game.waitFor("the hand-over", [] { return !stage().cover(); });
    ASSERT_EQ(loadingLayer().numChildren(), 4);
    EXPECT_EQ(loadingLayer().getChildAt(1)->bounds(), covered);
    EXPECT_EQ(loadingLayer().getChildAt(2), game.find<ProgressBar>());
}

TEST(StartUp, ALaterEntryShowsTheLoadingPictureAndOpensTheMapItWasSentTo) {
    GameDriver game;
    // Both values are set before changeScene so that the menu scene finds them on entry. The last
    // check of this test shows that the flag is used up by that entry.
    Globals::GoToAreaMapScreen = true;
    Globals::StoryDifficultyDefIdForMap = 1;
    Globals::Game->changeScene(SceneType::MAIN_MENU);
    EXPECT_TRUE(Globals::MenuLoadingImage->isShowing());
    EXPECT_FALSE(Globals::AssetManagerInstance->findTextureAtlas("spritesheet_menus"));

    game.waitFor("the map", [&] { return game.screenName() == SceneMainMenu::PLAY_STORY_MAP; });
    // The map is the current screen before loading counts as finished, which comes about 750 ms
    // later on the host's clock.
    const double loadedAt = game.host().elapsedMilliseconds;
    game.waitUntilLoaded();
    EXPECT_NEAR(game.host().elapsedMilliseconds - loadedAt, 750, 50);
    EXPECT_FALSE(Globals::MenuLoadingImage->parent());
    EXPECT_FALSE(Globals::GoToAreaMapScreen);
}

// What one device must lead to. The stage is in layout units and the viewport in pixels; stage
// times scale gives the viewport in every row but one, as in 667 x 375 at 2, which makes 1334 x
// 750.
struct ScreenCase {
    DeviceFacts device;
    Size stage;
    double scale;
    double stripHeight;
    int obstacleGap;
    Rect viewport;
};

/// The files read while the window opens are those of the device that the start then chooses.
void expectForeseen(const std::optional<DeviceFacts>& facts) {
    Storage storage(runtime().options().storageDirectory);
    const std::optional<DefDevice> foreseen = Constants::MAIN_CLASS->foreseeDevice(storage, facts);
    // ASSERT_TRUE leaves only this helper, not the calling test, which goes on; it guards the
    // dereferences below.
    ASSERT_TRUE(foreseen);
    EXPECT_EQ(foreseen->DirectoryName, Constants::DEVICE_DEF.DirectoryName);
    EXPECT_EQ(foreseen->ScaleFactor, Constants::DEVICE_DEF.ScaleFactor);
}

TEST(StartUp, EachScreenGetsItsProfileAndAViewportThatFitsIt) {
    // An upright 768 x 1024 comes out as a landscape viewport. At 2048 x 1152 the 4:3 stage is
    // centred: 2048 - 1536 leaves 512, so 256 on either side. There the content scale is 4
    // although the viewport has 3 pixels a unit, 1536 / 512.
    const ScreenCase cases[] = {
        {iosDevice(480, 320), {480, 320}, 1, 150, 200, {0, 0, 480, 320}},
        {iosDevice(960, 640), {480, 320}, 2, 150, 200, {0, 0, 960, 640}},
        {iosDevice(768, 1024), {512, 384}, 2, 214, 200, {0, 0, 1024, 768}},
        {iosDevice(1136, 640), {568, 320}, 2, 150, 200, {0, 0, 1136, 640}},
        {iosDevice(1334, 750), {667, 375}, 2, 187.5, 300, {0, 0, 1334, 750}},
        {iosDevice(2027, 1200), {640, 360}, 3, 180, 288, {0, 0, 1920, 1080}},
        {iosDevice(2048, 1536), {512, 384}, 4, 214, 200, {0, 0, 2048, 1536}},
        {iosDevice(2048, 1152), {512, 384}, 4, 214, 200, {256, 0, 1536, 1152}},
        {iosDevice(2208, 1242), {736, 414}, 3, 207, 331, {0, 0, 2208, 1242}},
        {iosDevice(2436, 1125), {812, 375}, 3, 187.5, 365, {0, 0, 2436, 1125}},
        {iosDevice(2732, 2048), {683, 512}, 4, 214, 200, {0, 0, 2732, 2048}},
        {androidDevice(480, 320), {480, 320}, 1, 150, 216, {0, 0, 480, 320}},
        {androidDevice(800, 480), {532, 320}, 1.5, 150, 239, {0, 0, 798, 480}},
        {androidDevice(1024, 600), {682, 400}, 1.5, 200, 306, {0, 0, 1023, 600}},
        {androidDevice(1366, 768), {682, 384}, 2, 192, 306, {0, 0, 1364, 768}},
        {androidDevice(1920, 1200), {640, 400}, 3, 200, 288, {0, 0, 1920, 1200}},
        {androidDevice(2560, 1440), {640, 360}, 4, 180, 288, {0, 0, 2560, 1440}},
    };
    for (const ScreenCase& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {}x{}", expected.device.manufacturer, expected.device.screenWidth,
                                 expected.device.screenHeight));
        // The menu is not waited for and errors are allowed, because the assets of a density that
        // is not packed cannot load. Stage, scale and viewport are settled before that.
        GameDriver game(
            {.edition = Edition::Touch, .device = expected.device, .waitForMenu = false, .allowErrors = true});
        // Computes the layout from the stage that this launch has just set up, since no finished
        // load is waited for here.
        LayoutConstants::Init();
        EXPECT_EQ((Size{stage().stageWidth(), stage().stageHeight()}), expected.stage);
        EXPECT_EQ(stage().contentScale(), expected.scale);
        EXPECT_EQ(LayoutConstants::LOCATION_TOP_BG_HEIGHT, expected.stripHeight);
        EXPECT_EQ(LayoutConstants::GAP_BETWEEN_OBSTACLES, expected.obstacleGap);
        EXPECT_EQ(stage().viewport(), expected.viewport);
        expectForeseen(expected.device);

        // A development build packs only some densities.
        if (fs::exists(runtime().resourcePath("assets/img/" + Constants::DEVICE_DEF.DirectoryName))) {
            game.waitUntilLoaded();
            EXPECT_THAT(game.errors(), testing::IsEmpty());
            EXPECT_EQ(game.screenName(), SceneMainMenu::MAIN_MENU);
        }
    }
}

TEST(StartUp, AnUnsupportedDeviceIsToldSoInAMessageBox) {
    const std::pair<DeviceFacts, const char*> cases[] = {
        {{.manufacturer = "Toaster"}, "manufacturer type of toaster reported"},
        {{.manufacturer = "Winchester"}, "No case for handling device selection on [PLAYBOOK]"},
        {iosDevice(400, 240), "resolution of [400x240]"},
    };
    // The first device has an unknown maker, the second a maker mapped to a platform without a
    // case, the third a resolution without a profile. Each must end in a non-zero exit status and
    // one message box; ElementsAre also fails on a second box.
    for (const auto& [device, text] : cases) {
        GameDriver game({.edition = Edition::Touch, .device = device, .allowErrors = true});
        EXPECT_THAT(game.host().messages, ElementsAre(HasSubstr(text)));
        EXPECT_NE(runtime().exitStatus(), 0);
    }
}

TEST(StartUp, TheDisplayOnlyEverLiesInLandscape) {
    DeviceFacts upright = iosDevice(750, 1334);
    // The screen starts upright, and the launch must turn it to RotatedRight. Of the two requests
    // that follow, the landscape one is taken and UpsideDown is ignored, so RotatedLeft remains.
    upright.orientation = Orientation::Default;
    GameDriver game({.edition = Edition::Touch, .device = upright});
    EXPECT_EQ(runtime().device().orientation, Orientation::RotatedRight);
    runtime().requestOrientation(Orientation::RotatedLeft);
    runtime().requestOrientation(Orientation::UpsideDown);
    EXPECT_EQ(runtime().device().orientation, Orientation::RotatedLeft);
}

TEST(StartUp, TheDesktopCanRunOnTheWorkbook) {
    // The configure hook has to change the constant before the launch picks its source; the log
    // line proves that the XML branch ran.
    GameDriver game({.configure = [] { Constants::LOAD_FROM_BINARY_GAME_DATA = false; }});
    EXPECT_TRUE(game.logged("ms to init game data from XML file"));
}

TEST(StartUp, TheTextureQualityTakesEffectAtTheNextLaunch) {
    GameDriver game;
    // Pairs a stored value with the content scale after a relaunch: 2 is used as it is, while 9
    // comes out as 3. No device facts are passed to expectForeseen, so the foresight has to reach
    // the same answer from the stored setting.
    for (const auto& [stored, used] : {std::pair{2, 2}, {9, 3}}) {
        DesktopSettings::setTextureQuality(stored);
        game.restart();
        EXPECT_EQ(stage().contentScale(), used);
        EXPECT_EQ(Constants::MAIN_CLASS->gpuProfile(), GpuProfile::BaselineExtended);
        expectForeseen(std::nullopt);
    }
}

TEST(StartUp, AStartClearsTheDraftsThatKilledWritesOfTheSettingsLeft) {
    // Declared before the game and so destroyed after it, which keeps the folder in place through
    // the game's teardown.
    const engine::TemporaryDirectory folder;
    // A writer that has ended, and so was killed before it could finish its draft, and one that still writes.
    const pid_t ended = fork();
    // The child leaves through _exit, which skips the exit handlers and buffers it inherited from
    // the test run. Waiting for it then removes its process entry; until that is done its number
    // would still count as an existing process.
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    // The writer's process number is part of the draft's name, which lets a start tell a dead
    // writer's draft from one in use. The parent of the test process serves as the living writer.
    const auto draftOf = [](pid_t writer) {
        return fmt::format("{}.runevale-draft-{}.tmp", Constants::DESKTOP_SETTINGS_NAME, writer);
    };
    writeFile(folder.path() / Constants::DESKTOP_SETTINGS_NAME, asBytes("textureQuality=2\n"));
    writeFile(folder.path() / draftOf(ended), asBytes("textureQuality=4"));
    writeFile(folder.path() / draftOf(getppid()), asBytes("textureQuality=4\n"));

    GameDriver game({.storageDirectory = folder.path()});
    EXPECT_FALSE(fs::exists(folder.path() / draftOf(ended)));
    EXPECT_TRUE(fs::exists(folder.path() / draftOf(getppid()))) << "another game's draft, which it is writing";
    // The settings file says 2 and both drafts say 4, so a scale of 2 shows that neither draft was
    // taken for the settings.
    EXPECT_EQ(stage().contentScale(), 2);
}

TEST(StartUp, TheDesktopForeseesItsWindowFromWhatTheLastRunKept) {
    GameDriver game;
    Storage storage(runtime().options().storageDirectory);
    const auto foreseen = [&] { return Constants::MAIN_CLASS->foreseeWindow(storage, std::nullopt); };
    // The mode that the account was left in, and the size that it returns to from full screen.
    const struct {
        ResolutionType mode;
        std::size_t size;
        bool fullscreen;
    } modes[] = {{ResolutionType::WINDOWED_SMALL, 0, false},
                 {ResolutionType::FULLSCREEN, 0, true},
                 {ResolutionType::WINDOWED_LARGE, 2, false}};
    // The order of the rows matters: full screen returns to the window size set before it, so the
    // second row expects size 0 from the first. The save is needed because the foresight reads the
    // storage, not the running game.
    for (const auto& [mode, size, fullscreen] : modes) {
        Globals::PlayerData->setResolutionMode(mode);
        Globals::PlayerData->saveGame();
        EXPECT_EQ(foreseen(), (ForeseenWindow{WINDOW_SIZES.at(size), fullscreen}));
    }
    // Where the file itself is damaged, the backup's, as the load will read it.
    const std::string file = Constants::GAME_SAVES_DATA_NAME;
    const std::string backup = MySharedObject::backupOf(file);
    storage.write(file, Bytes{1, 2, 3});
    // The last save was made in the large window, so the backup yields index 2. Once that is
    // unreadable too, a new account's values apply: index 1, in full screen.
    EXPECT_EQ(foreseen(), (ForeseenWindow{WINDOW_SIZES.at(2), false}));
    // A new account's, in full screen, where nothing readable is stored.
    storage.write(backup, Bytes{1, 2, 3});
    EXPECT_EQ(foreseen(), (ForeseenWindow{WINDOW_SIZES.at(1), true}));

    DesktopSettings::setTextureQuality(2);
    const WindowFrame frame{.top = 20, .left = 1, .bottom = 5, .right = 2};
    DesktopSettings::setWindowFrame(frame);
    EXPECT_EQ(foreseen()->frame, frame);
    // Frame and texture quality share one settings file, so writing the frame must keep the
    // quality stored before it.
    EXPECT_EQ(DesktopSettings::textureQuality(storage), 2);
    KeyValueStore damaged(storage, Constants::DESKTOP_SETTINGS_NAME);
    // One negative side voids the whole frame; the other three are not used without it. The flush
    // must succeed, or the check would read the old values.
    damaged.setInt("windowFrameLeft", -3);
    ASSERT_TRUE(damaged.flush());
    EXPECT_EQ(foreseen()->frame, std::nullopt);
}

/// The least that a browser edition has to bring.
class BrowserShell : public vexlore_app {
public:
    BrowserShell() {
        // The constructor runs when the driver calls createShell, early enough for the launch to
        // see these switches.
        Constants::IS_WEB_BUILD = Constants::USE_EMBEDDED_ASSETS = true;
        Constants::DISPOSE_ASSETS = false;
    }
    void updateAssetProcessing(double ratio) override { lastRatio = ratio; }

    // Stays 0 until loading reports progress, so a final 1 shows that the last report said
    // complete.
    double lastRatio = 0;

protected:
    DefDevice chooseDevice() override {
        Constants::PLATFORM_TYPE = PlatformType::WEB;
        return {DeviceType::WEB_800_450, 2, "Browser", 1280, 640, 360, false, true};
    }
};

TEST(StartUp, ABrowserShellLoadsThePackInOnePieceAndLeavesFullScreenForLinks) {
    GameDriver game({.createShell = []() -> Ref<Shell> { return make<BrowserShell>(); }});
    EXPECT_EQ(static_cast<BrowserShell*>(Constants::MAIN_CLASS)->lastRatio, 1);
    EXPECT_TRUE(Globals::AssetManagerInstance->findTextureAtlas("spritesheet_obstacles"));
    EXPECT_EQ(game.screenName(), SceneMainMenu::MAIN_MENU);

    // Full screen is entered first so that leaving it can be seen. The first openUrl call must
    // neither leave it nor reach the host; the second must do both.
    Constants::MAIN_CLASS->toggleFullscreen();
    Globals::openUrl("");
    EXPECT_TRUE(game.host().fullscreen);
    Globals::openUrl("https://example.org/");
    EXPECT_FALSE(game.host().fullscreen);
    EXPECT_THAT(game.host().openedUrls, ElementsAre("https://example.org/"));
}

TEST(StartUp, EmbeddedBattleMusicSurvivesTheMenu) {
    GameDriver game({.edition = Edition::Touch, .configure = [] { Constants::USE_EMBEDDED_ASSETS = true; }});
    EXPECT_TRUE(Globals::AssetManagerInstance->findSound("music_boss"));
}

class BrokenAsset : public testing::TestWithParam<const char*> {
protected:
    /// Links every file of the real pack but the one under test.
    BrokenAsset() {
        const fs::path real = StageDriver::defaultOptions().resourceDirectory;
        fs::create_directory(mRoot.path() / "assets");
        // Folders are made anew and files only linked, so the pack is not copied. The iterator
        // visits a folder before its contents, so each link finds its parent in place.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real / "assets")) {
            const fs::path link = mRoot.path() / entry.path().lexically_relative(real);
            if (entry.is_directory())
                fs::create_directories(link);
            else
                fs::create_symlink(entry.path(), link);
        }
        // Deletes the link, not its target. Were the link still there, the writeFile in the test
        // below would go through it into the real pack.
        fs::remove(path());
    }

    fs::path path() const { return mRoot.path() / "assets" / GetParam(); }

    void expectThatItIsNamed() {
        const std::string name = path().filename();
        GameDriver game({.edition = Edition::Touch, .resourceDirectory = mRoot.path(), .allowErrors = true});
        // Some assets load on the way to the menu, others only for a stage. If the launch has not
        // mentioned the file, a stage is started, which must then ask for it.
        if (!game.logged(name))
            game.startStage(1);
        EXPECT_TRUE(game.logged(name));
        // With the theme loaded the game can draw its own popup, so the name must show there and
        // loading must have ended. Without it the host's message box is what remains, and the game
        // must end with a non-zero status.
        if (Globals::Theme) {
            game.advance(1);
            EXPECT_FALSE(game.isLoading());
            EXPECT_TRUE(game.showsText(name));
        } else {
            EXPECT_THAT(game.host().messages, ElementsAre(HasSubstr(name)));
            EXPECT_NE(runtime().exitStatus(), 0);
        }
    }

private:
    TemporaryDirectory mRoot;
};

TEST_P(BrokenAsset, IsNamedInsteadOfLoadingForEver) {
    expectThatItIsNamed();
    // The round above ran with the file missing. These two put a readable but useless file there,
    // foreign XML and a table cut inside a quoted field, whatever the asset's kind, so a PNG is
    // fed text as well.
    for (const char* rubbish : {"<rubbish/>", "Token,String\r\nbutton_play,\"PL"}) {
        writeFile(path(), asBytes(rubbish));
        expectThatItIsNamed();
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, BrokenAsset,
                         testing::Values("img/2x/loading/startup.png", "data/localizations.eng.csv",
                                         "data/bgamedata.bin", "img/2x/spritesheet_widgetry_theme_data.xml",
                                         "img/2x/theme_fonts/basiccomical_outline_heading.fnt",
                                         "data/skelrig/character_skeleton_2.xml", "sound/music/music_menu.mp3",
                                         "data/word_lists/eng/wordsString.bin", "img/2x/spritesheet_obstacles.png",
                                         "img/2x/spritesheet_battle_data.xml"));

} // namespace
} // namespace runevale
