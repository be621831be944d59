/*
 * Operates the options screen as a player would and checks that settings act at once, survive a
 * restart, or admit that they could not be kept. The helpers find controls by name or localized
 * label, and `game.host()` plays the desktop, with its monitor, window frame, full screen flag and
 * last requested window size. Many tests change the monitor or the storage first and then open the
 * screen or restart, since that is when the new conditions are taken up. Window modes 0 to 2 are
 * sizes of 854, 1280 and 1920 width, and mode 3 is full screen.
 */
#include "Constants.h"
#include "Localize.h"
#include "engine/audio/SoundManager.h"
#include "engine/controls/RadioButton.h"
#include "engine/controls/Slider.h"
#include "framework/DesktopSettings.h"
#include "framework/ResolutionType.h"
#include "game/ui/battle/CmpGameHud.h"
#include "shells/desktop/DesktopShell.h"
#include "tests/scenarios/MenuFixture.h"
#include "tests/src/ProfileFixture.h"
#include "tests/support/game/BattleGame.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>

namespace runevale {
namespace {

// Starts from the title's start button, so it fits a new or restarted game. After `goBack` the
// tests click the options icon themselves.
void openOptions(GameDriver& game) {
    enterSlot(game);
    game.clickNamed("main_button_icon_options");
}

// Drags from where the thumb is now, so the distance is relative: a positive one moves right, a
// negative one left.
void slide(GameDriver& game, const char* name, double distance) {
    const Point thumb = GameDriver::centerOf(&game.find<Slider>([&](Slider& s) { return s.name() == name; })->thumb());
    game.drag(thumb, {thumb.x + distance, thumb.y});
}

// Matches on the localized label, so the radio has to be on screen when this is called.
RadioButton& radio(GameDriver& game, const char* token) {
    return *game.find<RadioButton>([&](RadioButton& button) { return button.label() == Localize(token); });
}

/// The window modes whose radio is marked.
std::vector<int> markedModes(GameDriver& game) {
    // Returning a list lets a comparison with {1} fail when no radio is marked as well as when two
    // are.
    std::vector<int> modes;
    for (int mode = 0; mode < static_cast<int>(ResolutionType::NUM_TYPES); ++mode) {
        if (radio(game, fmt::format("resolution_{}", mode).c_str()).isSelected())
            modes.push_back(mode);
    }
    return modes;
}

// Clicking the row makes it wait for a key. An empty list therefore leaves it waiting, which one
// test relies on.
void rebind(GameDriver& game, KeyBinding action, std::initializer_list<int> keys) {
    game.clickNamed("keyBinding" + std::to_string(static_cast<int>(action)));
    for (const int key : keys)
        game.pressKey(key);
}

TEST(Options, VolumesApplyAtOnceAndLast) {
    GameDriver game{Edition::Touch};
    openOptions(game);
    // Both drags reach the end of their sliders: effects end at full volume and music at zero,
    // which counts as switched off.
    slide(game, "sound_effects", 55);
    slide(game, "sound_music", -80);
    EXPECT_EQ(Globals::CurSong->volume(), 0);
    goBack(game);
    EXPECT_FALSE(sounds().findPlaying("music_menu"));

    game.restart();
    EXPECT_EQ(Globals::PlayerData->soundVolume(), 1);
    EXPECT_FALSE(Globals::PlayerData->musicOn());
    openOptions(game);
    // Raising the slider from zero has to start the song again, not merely change a number.
    slide(game, "sound_music", 30);
    ASSERT_TRUE(sounds().findPlaying("music_menu"));
    EXPECT_GT(Globals::CurSong->volume(), 0.2);
}

TEST(Options, TheWindowModeLastsAndFollowsTheFullscreenKey) {
    GameDriver game;
    openOptions(game);
    game.clickToken("resolution_0");
    EXPECT_FALSE(game.host().fullscreen);
    EXPECT_EQ(game.host().requestedWindowSize.width, 854);
    EXPECT_TRUE(radio(game, "resolution_0").isSelected());

    // The key moves the mark to full screen and then back to the window size chosen before it.
    game.pressKey(KeyCode::F11);
    EXPECT_TRUE(radio(game, "resolution_3").isSelected());
    game.pressKey(KeyCode::F11);
    EXPECT_TRUE(radio(game, "resolution_0").isSelected());

    game.clickToken("resolution_2");
    goBack(game);
    // Clears the recorded request, so the width checked below can only come from the restart.
    game.host().requestedWindowSize = {};
    game.restart();
    EXPECT_EQ(game.host().requestedWindowSize.width, 1920);
}

TEST(Options, WindowsLargerThanTheMonitorAreNotOffered) {
    GameDriver game;
    // A monitor of 1366 x 768 has room for 1280 x 720 but not for 1920 x 1080.
    game.host().monitor = {1366, 768};
    openOptions(game);
    EXPECT_TRUE(radio(game, "resolution_1").isEnabled());
    EXPECT_FALSE(radio(game, "resolution_2").isEnabled());
    goBack(game);

    // A window as large as the monitor would lose its lower edge under the title bar.
    game.host().windowFrame = WindowFrame{.top = 28, .left = 1, .bottom = 2, .right = 1};
    // The frame adds 1 + 1 to the width and 28 + 2 to the height, so a 1920 x 1080 window needs
    // exactly 1922 x 1110. The second monitor is that size and shows that an exact fit is still
    // offered.
    for (const auto& [monitor, offered] : {std::pair{Size{1920, 1080}, false}, {Size{1922, 1110}, true}}) {
        game.host().monitor = monitor;
        game.clickNamed("main_button_icon_options");
        EXPECT_EQ(radio(game, "resolution_2").isEnabled(), offered) << monitor.width << " x " << monitor.height;
        EXPECT_TRUE(radio(game, "resolution_1").isEnabled());
        goBack(game);
    }
    // Not even the 854 wide window fits here, and the full screen choice is not shown either.
    game.host().monitor = {800, 600};
    game.clickNamed("main_button_icon_options");
    EXPECT_FALSE(game.showsText(Localize("resolution_3")));
}

TEST(Options, ASizeChosenOnALargerMonitorOpensFittedToTheNextAndStaysChosen) {
    GameDriver game;
    openOptions(game);
    game.clickToken("resolution_1");
    goBack(game);

    // On a laptop whose window manager draws a title bar, 1280 x 720 leaves the frame's lower edge off the screen.
    game.host().monitor = {1280, 800};
    game.host().windowFrame = WindowFrame{.top = 50, .left = 1, .bottom = 1, .right = 1};
    game.restart();
    // The frame leaves 1278 x 749. Keeping the 16 to 9 shape, the width decides: 1278 x 9 / 16 is
    // 718.9, cut down to 718.
    EXPECT_EQ(game.host().requestedWindowSize, (Size{1278, 718}));
    openOptions(game);
    // The mode is disabled because its full size does not fit, yet it stays marked because the
    // shrunk window stands for it.
    EXPECT_FALSE(radio(game, "resolution_1").isEnabled());
    EXPECT_EQ(markedModes(game), std::vector<int>{1});
    // Going to full screen and back must give the shrunk size again, not the full 1280 x 720.
    game.pressKey(KeyCode::F11);
    game.pressKey(KeyCode::F11);
    EXPECT_EQ(game.host().requestedWindowSize, (Size{1278, 718}));
    EXPECT_EQ(markedModes(game), std::vector<int>{1});
    goBack(game);

    // The choice stays for the monitor it was made on.
    game.host().monitor = {1920, 1080};
    game.restart();
    EXPECT_EQ(game.host().requestedWindowSize, (Size{1280, 720}));
    openOptions(game);
    EXPECT_TRUE(radio(game, "resolution_1").isEnabled());
    EXPECT_EQ(markedModes(game), std::vector<int>{1});
}

TEST(Options, TheFullscreenKeyOnASmallScreenMarksTheShrunkWindowItGives) {
    // A panel and a title bar leave no room for 1280 x 720, which a new account leaves full screen for.
    const struct {
        Size monitor;
        WindowFrame frame;
        // The largest 16 to 9 window inside the frame, with fractions dropped. In the first case
        // the height left is 768 - 55 = 713, which gives a width of 1267; in the second it is 600
        // - 26 = 574, which gives 1020.
        Size shrunk;
    } SCREENS[] = {
        {{1366, 768}, {.top = 51, .left = 4, .bottom = 4, .right = 4}, {1267, 713}},
        {{1024, 600}, {.top = 22, .left = 1, .bottom = 4, .right = 1}, {1020, 574}},
    };
    for (const auto& [monitor, frame, shrunk] : SCREENS) {
        SCOPED_TRACE(testing::Message() << monitor.width << " x " << monitor.height);
        GameDriver game;
        game.host().monitor = monitor;
        game.host().windowFrame = frame;
        // Full screen is the starting point, so the first press of the key below leads to a
        // window.
        ASSERT_TRUE(game.host().fullscreen);
        enterSlot(game);
        game.pressKey(KeyCode::F11);
        ASSERT_EQ(game.host().requestedWindowSize, shrunk);
        game.clickNamed("main_button_icon_options");
        EXPECT_FALSE(radio(game, "resolution_1").isEnabled());
        EXPECT_EQ(markedModes(game), std::vector<int>{1});

        game.pressKey(KeyCode::F11);
        EXPECT_EQ(markedModes(game), std::vector<int>{3});
        game.pressKey(KeyCode::F11);
        EXPECT_EQ(markedModes(game), std::vector<int>{1});
        // An explicit choice replaces the size the key returns to. From here on, leaving full
        // screen marks mode 0 and no longer mode 1.
        game.clickToken("resolution_0");
        EXPECT_EQ(markedModes(game), std::vector<int>{0});
        game.clickToken("resolution_3");
        game.pressKey(KeyCode::F11);
        EXPECT_EQ(markedModes(game), std::vector<int>{0});
        goBack(game);
        // Opening the screen again builds the marks from the stored choice, which must agree with
        // what was shown before.
        game.clickNamed("main_button_icon_options");
        EXPECT_EQ(markedModes(game), std::vector<int>{0});
    }
}

// The pause popup has window mode radios of its own, which must follow the same rule as the
// options screen. The key is pressed before the popup opens, so the first check is about its
// initial marks.
TEST(Options, ThePausePopupMarksTheShrunkWindowToo) {
    BattleGame game;
    game.host().monitor = {1024, 600};
    game.host().windowFrame = WindowFrame{.top = 22, .left = 1, .bottom = 4, .right = 1};
    game.startStage(1);
    game.pressKey(KeyCode::F11);
    game.tap(CurrentBattle::hud().pauseButton());
    game.step();
    EXPECT_EQ(markedModes(game), std::vector<int>{1});
    game.pressKey(KeyCode::F11);
    EXPECT_EQ(markedModes(game), std::vector<int>{3});
    game.pressKey(KeyCode::F11);
    EXPECT_EQ(markedModes(game), std::vector<int>{1});
}

TEST(Options, PictureQualityTakesEffectAtTheNextStart) {
    GameDriver game;
    openOptions(game);
    // The game is running with quality 3, so returning to it takes the message away again. Quality
    // 2 comes last because the restart below must load it.
    for (const auto& [choice, needsRestart] :
         {std::pair{"texture_quality_4", true}, {"texture_quality_3", false}, {"texture_quality_2", true}}) {
        game.clickToken(choice);
        EXPECT_EQ(game.showsText(Localize("texture_quality_changed")), needsRestart) << choice;
    }
    game.restart();
    EXPECT_EQ(stage().contentScale(), 2);
}

TEST(Options, APictureQualityThatCannotBeKeptSaysSoAndShowsWhatTheNextStartLoads) {
    const auto disk = std::make_shared<FaultyDisk>();
    GameDriver game({.configure = [disk] { runtime().setStorage(disk); }});
    openOptions(game);
    game.clickToken("texture_quality_4");
    ASSERT_TRUE(game.showsText(Localize("texture_quality_changed")));

    // From here on writing fails. The choice of 2 is then refused and the mark returns to 4, the
    // last one that was stored.
    disk->bytesLeft = 0;
    game.clickToken("texture_quality_2");
    EXPECT_TRUE(game.showsText(Localize("texture_quality_not_kept")));
    EXPECT_FALSE(game.showsText(Localize("texture_quality_changed")));
    EXPECT_TRUE(radio(game, "texture_quality_4").isSelected());
    EXPECT_FALSE(radio(game, "texture_quality_2").isSelected());

    // Gives the disk its room back before the restart, so the start reads the stored 4 under
    // normal conditions.
    disk->bytesLeft = std::numeric_limits<std::size_t>::max();
    game.restart();
    EXPECT_EQ(stage().contentScale(), 4);
}

TEST(Options, APictureQualityIsNotKeptWhereAFolderStandsInPlaceOfTheSettings) {
    GameDriver game;
    // A folder at the path of the settings file makes it impossible to write that file, even
    // though the disk has room.
    std::filesystem::create_directory(runtime().storage().pathOf(Constants::DESKTOP_SETTINGS_NAME));
    openOptions(game);
    game.clickToken("texture_quality_4");
    EXPECT_TRUE(game.showsText(Localize("texture_quality_not_kept")));
    EXPECT_TRUE(radio(game, "texture_quality_3").isSelected());
    game.restart();
    EXPECT_EQ(stage().contentScale(), DesktopSettings::DEFAULT_TEXTURE_QUALITY);
}

TEST(Options, StatisticsCanBeRefused) {
    GameDriver game{{.configure = [] { Constants::SHOW_ANALYTICS_TOGGLE = true; }}};
    openOptions(game);
    game.clickToken("button_allow_analytics");
    // Fails if either flag is still on, so the switch has to reach both the player's data and the
    // logging constant.
    EXPECT_FALSE(Globals::PlayerData->allowAnalytics() || Constants::LOG_ANALYTICS);
}

TEST(Options, TheBrowsersFullscreenButtonSwitchesOncePerPress) {
    struct BrowserShell : DesktopShell {
        bool allowFullscreen() const override { return true; }
    };
    GameDriver game{
        {.configure = [] { Constants::IS_WEB_BUILD = true; }, .createShell = [] { return make<BrowserShell>(); }}};
    ASSERT_TRUE(game.host().fullscreen);
    // The press lands on the button but the release and the next tap fall elsewhere. A second
    // switch would bring full screen back and fail the check.
    game.press(GameDriver::centerOf(game.findByText("Go Windowed")));
    game.release({5, 5});
    game.tap(Point{5, 5});
    EXPECT_FALSE(game.host().fullscreen);
    EXPECT_TRUE(game.findByText("Go Fullscreen"));
}

TEST(KeyBindings, ATakenKeyIsSwappedAndOnlySaveKeepsIt) {
    GameDriver game;
    openOptions(game);
    const std::vector<int> defaults = game.save().KeyBindings;
    game.clickToken("button_key_bindings");
    // The saved result is a plain exchange of entries 2 and 3, because Control already belongs to
    // another action. The remaining keys pressed here change nothing in the end.
    rebind(game, KeyBinding::ATTACK, {'Q', KeyCode::CONTROL});
    rebind(game, KeyBinding::TOGGLE_HELP, {KeyCode::ESCAPE, KeyCode::HOME, KeyCode::F11});
    // While a row waits for a key, F11 must not act as the full screen key.
    EXPECT_TRUE(game.host().fullscreen);
    EXPECT_EQ(game.save().KeyBindings, defaults);
    game.clickToken("button_key_binding_save");

    std::vector<int> swapped = defaults;
    std::swap(swapped[2], swapped[3]);
    game.restart();
    EXPECT_EQ(game.save().KeyBindings, swapped);

    openOptions(game);
    // Cancel has to come first: it must leave the swapped keys in place, whereas saving afterwards
    // replaces them with the defaults.
    for (const auto& [button, expected] :
         {std::pair{"button_key_binding_cancel", swapped}, {"button_key_binding_save", defaults}}) {
        game.clickToken("button_key_bindings");
        // Leaves the attack row waiting, so that restoring the defaults has to end the wait.
        // Otherwise HOME, pressed next, would be bound to it.
        rebind(game, KeyBinding::ATTACK, {});
        game.clickToken("button_key_binding_defaults");
        game.pressKey(KeyCode::HOME);
        game.clickToken(button);
        EXPECT_EQ(game.save().KeyBindings, expected);
        EXPECT_FALSE(game.popup() || Globals::DisableKeys);
    }
}

TEST(KeyBindings, TheWindowHidesTheWholeTitleOfTheScreenRatherThanHalfOfIt) {
    GameDriver game;
    openOptions(game);
    game.clickToken("button_key_bindings");
    game.advance(0.5);
    const Rect title = game.findByPicture("screen_title_options")->boundsIn(nullptr);
    const Rect window = game.popup()->boundsIn(nullptr);
    // The popup must start at or above the top of the title without leaving the screen.
    EXPECT_LE(window.y, title.y);
    EXPECT_GE(window.y, 0);
}

} // namespace
} // namespace runevale
