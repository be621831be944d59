/*
 * Takes the title screen, the save slot window and the list screens behind the main buttons
 * through a simulated game. Most tests enter a slot first, act by click or tap, and compare the
 * texts, pictures and positions on the stage with the save data. Files and links do not leave the
 * test: the host records each request, and the test answers a file dialog itself. Where saving
 * matters, the game is restarted and the data is read again. Constants and service settings are
 * changed through the configure option.
 */
#include "Constants.h"
#include "Localize.h"
#include "MySharedObject.h"
#include "ServiceSettings.h"
#include "engine/controls/List.h"
#include "engine/display/Stage.h"
#include "engine/display/TiledImage.h"
#include "framework/DefDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/SavePayload.h"
#include "game/ui/listItemRenderers/ItemRendererAchievement.h"
#include "game/ui/listItemRenderers/ItemRendererSupporter.h"
#include "game/ui/screens/ScreenBase.h"
#include "game/ui/screens/mainMenu/CmpSaveFileSelect.h"
#include "tests/scenarios/MenuFixture.h"
#include "tests/support/game/FakeServices.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace runevale {
namespace {

constexpr const char* SLOTS_ICON = "main_button_icon_save_select";

TEST(TitleScreen, AFirstStartLeadsThroughTheSlotsToTheMainButtons) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        GameDriver game{edition};
        // Before START is pressed, the icon that leads to the slots cannot be reached.
        EXPECT_FALSE(game.reachablePoint(game.findByName(SLOTS_ICON)));
        game.clickToken("button_start");
        // Export is not offered while no slot has been used.
        EXPECT_FALSE(game.showsText("Export Saves"));
        game.clickNamed("saveSlot1");
        // Slots count from 0 in names and in the save but from 1 on the screen, so saveSlot1
        // appears as "#2" after the restart.
        EXPECT_EQ(game.save().SaveSlotIndex, 1);
        EXPECT_TRUE(ModalDialogManager::getInstance().tutorial());

        game.save().Gems = 4321;
        game.save().StoryDifficultyData.at(1).StageData.at(1).StarFinishedStageEarned = true;
        game.quitAndRestart();
        game.clickToken("button_start");
        // The used slot lists its number, its gems and its stars; the single star set above gives
        // 1/120. Slot 0 was not used, so "#1" is absent.
        EXPECT_TRUE(game.findByText("#2") && game.findByText("4321") && game.findByText("1/120"));
        EXPECT_FALSE(game.findByText("#1"));
    }
}

TEST(TitleScreen, TheLeavingWindowIgnoresASecondTap) {
    GameDriver game;
    // Expert mode has to be unlocked for the new game to offer a choice between two modes.
    Globals::PlayerData->unlockExpertMode();
    game.clickToken("button_start");
    game.tap(game.findByText(Localize("new_game"))->localToGlobal({10, 10}));
    game.advance(0.6);
    ASSERT_TRUE(game.findByName("saveSlot2"));

    // The second tap lands while the window is on its way out. Were it accepted, Normal would
    // overwrite the choice and ExpertMode would be false.
    game.tapToken("button_play_expert");
    game.tap(GameDriver::centerOf(game.findByText("Normal")));
    game.advance(1);
    EXPECT_TRUE(game.save().ExpertMode);
    EXPECT_TRUE(game.showsText(Localize("expert_mode_details")));
    EXPECT_FALSE(ModalDialogManager::getInstance().tutorial());
}

TEST(TitleScreen, DeletingASlotAsksFirstAndLasts) {
    GameDriver game;
    enterSlot(game);
    game.save().Gems = 900;
    game.clickNamed(SLOTS_ICON);
    game.clickNamed("deleteSlot0");
    // Declining must leave both the slot and the export button in place. The same question is then
    // answered with yes.
    game.clickToken("button_notnow");
    EXPECT_TRUE(game.findByText("900") && game.findByText("Export Saves"));

    game.clickNamed("deleteSlot0");
    game.clickToken("button_yes");
    // The only used slot is gone, so there is nothing left to export and the button goes too.
    EXPECT_FALSE(game.findByText("900") || game.findByText("Export Saves"));
    game.restart();
    EXPECT_FALSE(game.save().hasBeenUsed());
}

TEST(TitleScreen, AnExportedProfileComesBackByImport) {
    GameDriver game;
    enterSlot(game, 2);
    game.save().Gems = 555;
    game.clickNamed(SLOTS_ICON);
    game.press(GameDriver::centerOf(game.findByText("Export Saves")));
    // The pointer is let go at {5, 5}, away from the label, and exactly one file request must
    // still have been made.
    game.release({5, 5});
    ASSERT_EQ(game.host().fileRequests.size(), 1u);
    EXPECT_EQ(game.host().fileRequests[0].name, "runevale_export.rvd");
    EXPECT_EQ(game.host().fileRequests[0].title, "Export Saves");
    // Copied before the dialog is answered, because answering removes the request: the import
    // request below is found at index 0 again.
    const Bytes file = game.host().fileRequests[0].bytes;
    game.answerFileDialog({.status = FileResult::Status::Done});

    // Deleting the slot first means that the 555 gems seen later can only come from the imported
    // file.
    game.clickNamed("deleteSlot2");
    game.clickToken("button_yes");
    game.clickToken("button_save_import");
    // While the import dialog is open, the slots behind it do not react.
    EXPECT_FALSE(game.reachablePoint(game.findByName("saveSlot0")));
    EXPECT_EQ(game.host().fileRequests.at(0).title, "Import Saves");
    game.answerFileDialog({.status = FileResult::Status::Done, .bytes = file});
    // Gives the question about importing time to appear before it is answered.
    game.advance(0.6);
    game.clickToken("button_yes");
    EXPECT_TRUE(game.findByText("555") && game.findByText("Export Saves"));
    // Shows that the import reached the stored save, in the slot it was exported from, and not
    // just the window.
    game.restart();
    EXPECT_EQ(Globals::PlayerData->GetGameSave(2)->Gems, 555);
}

TEST(TitleScreen, AFailedExportOrImportIsReportedAndACancelledOneIsNot) {
    GameDriver game;
    enterSlot(game);
    game.clickNamed(SLOTS_ICON);
    // Each button is tried twice: a cancelled dialog must leave no message, a failed one must show
    // the message paired with it. Closing that message clears the way for the next button.
    for (const auto& [button, message] : {std::pair{"button_save_export", "save_export_unwritable"},
                                          std::pair{"button_save_import", "save_import_unreadable"}}) {
        game.clickToken(button);
        game.answerFileDialog({.status = FileResult::Status::Cancelled});
        EXPECT_FALSE(game.dialog());
        game.clickToken(button);
        game.answerFileDialog({.status = FileResult::Status::Failed, .error = "Permission denied"});
        game.advance(0.6);
        EXPECT_TRUE(game.showsText(Localize(message)));
        game.clickToken("button_okay");
    }
}

TEST(TitleScreen, QuitEndsTheProgramAndLinksOpenTheirPages) {
    {
        // The inner block ends this game before the second one is built.
        GameDriver game;
        enterSlot(game);
        game.tapToken("button_quit");
        EXPECT_TRUE(runtime().hasQuit());
    }
    GameDriver game{{.edition = Edition::Touch, .configure = [] {
                         ServiceSettings::MORE_GAMES_URL_GOOGLE_PLAY = "https://example.org/games";
                         ServiceSettings::COMPANY_SITE_URL = "https://example.org/";
                     }}};
    enterSlot(game);
    game.clickToken("button_more_games");
    game.clickNamed("main_button_icon_facebook");
    game.clickNamed("main_button_icon_companysite");
    // Three clicks but two entries: the middle icon, for which no address is configured here,
    // opens nothing. The order of the entries follows the clicks.
    EXPECT_EQ(game.host().openedUrls, (std::vector<std::string>{"https://example.org/games", "https://example.org/"}));
}

TEST(TitleScreen, TheSlotWindowStandsOnTheGroundUnlessATallScreenHasRoomForItAboveTheFigures) {
    struct View {
        GameOptions options;
        bool isTall;
    };
    // The last device is 4:3 (2732 by 2048) and is the only one expected to have room above the
    // figures. The others are wider for their height, such as 960 by 640 at 3:2.
    for (const auto& [options, isTall] : {View{{.edition = Edition::Desktop}, false},
                                          View{{.edition = Edition::Touch, .device = iosDevice(960, 640)}, false},
                                          View{{.edition = Edition::Touch, .device = iosDevice(2436, 1125)}, false},
                                          View{{.edition = Edition::Touch, .device = iosDevice(2732, 2048)}, true}}) {
        GameDriver game{options};
        game.clickToken("button_start");
        // Positions are measured only once the window has stopped moving.
        game.advance(GameDriver::SETTLE_SECONDS);
        const Rect window = game.find<CmpSaveFileSelect>()->boundsIn(nullptr);
        const double titleBottom = game.findByPicture("game_title")->boundsIn(nullptr).bottom();
        const Rect heroes = game.findByPicture("title_heroes")->boundsIn(nullptr);
        const Rect creatures = game.findByPicture("title_creatures")->boundsIn(nullptr);

        if (isTall) {
            // Y grows downwards, so the window fits between the bottom of the title and the higher
            // of the two figures' top edges.
            EXPECT_GE(window.y, titleBottom);
            EXPECT_LE(window.bottom(), std::min(heroes.y, creatures.y));
        } else {
            // As low as the figures stand, and whole on the screen.
            EXPECT_GE(window.bottom(), std::max(heroes.bottom(), creatures.bottom())) << Constants::STAGE_WIDTH;
            // The stage width is printed because nothing else in the message tells which view
            // failed.
            EXPECT_LE(window.bottom(), Constants::STAGE_HEIGHT) << Constants::STAGE_WIDTH;
        }
    }
}

TEST(TitleScreen, TheLeaderboardIconRestsWhileItsViewIsOpen) {
    // Declared before the game so that it is destroyed after it; the configure function refers to
    // it.
    FakeServices fakes;
    GameDriver game{{.edition = Edition::Touch, .device = iosDevice(), .configure = [&] { fakes.install(); }}};
    enterSlot(game);
    game.clickNamed("main_button_icon_leaderboards");
    // Ignored, as the view from the first click is still open. The icon works again once the view
    // reports that it was closed, which gives the second entry.
    game.clickNamed("main_button_icon_leaderboards");
    EXPECT_EQ(fakes.leaderboards->openedBoards.size(), 1u);
    fakes.leaderboards->report({LeaderboardReport::Type::LeaderboardViewClosed});
    game.clickNamed("main_button_icon_leaderboards");
    EXPECT_EQ(fakes.leaderboards->openedBoards.size(), 2u);
}

TEST(TitleScreen, AProfileFromALaterReleaseCannotBePlayed) {
    GameDriver game;
    SavePayload profile = SavePayload::decodeExport(Globals::PlayerData->getExportSaveData());
    // One above the current version stands for a save from a later release; the rest of the
    // profile stays valid.
    ++profile.Account.SaveFileVersion;
    // The check passed here accepts whatever is on disk, since this object only serves to replace
    // the saved profile.
    MySharedObject file(Constants::GAME_SAVES_DATA_NAME,
                        [](const AmfObject&) { return MySharedObject::Health::Sound; });
    file.Data.set("GameSaves", profile.encode());
    // The altered profile must be on disk before the restart reads it.
    file.flush();
    game.restart();
    game.advance(1);
    // A tap beside the popup must not dismiss it. START stays covered, and quitting is still
    // possible.
    game.tap(Point{5, 5});
    game.advance(1);
    EXPECT_TRUE(game.popup());
    EXPECT_FALSE(game.reachablePoint(game.findByText("START")));
    game.tapToken("button_quit");
    EXPECT_TRUE(runtime().hasQuit());
}

TEST(ListScreens, StatisticsShowTheSlotAndLeaveTheFontAsItWas) {
    GameDriver game;
    // The font belongs to the shared theme, so a change made for the statistics would show on
    // other screens. The height is compared again after two visits.
    const double lineHeight = Globals::Theme->DescriptionFont->lineHeight();
    enterSlot(game);
    game.clickToken("button_stats");
    // No word has been played yet, so the heading for the longest words is left out.
    EXPECT_FALSE(game.showsText(Localize("stats_category_title_longest_words")));
    EXPECT_FALSE(game.showsText("<"));
    goBack(game);

    game.save().wordPlayed("LANTERN", 7, 31, 44);
    game.clickToken("button_stats");
    for (const char* text : {"LANTERN", "7 letters", "31 damage", "44 damage"})
        EXPECT_TRUE(game.findByText(text)) << text;
    goBack(game);
    EXPECT_EQ(Globals::Theme->DescriptionFont->lineHeight(), lineHeight);
    // Going back leads to the main buttons of the slot, not to the start of the title screen.
    EXPECT_FALSE(game.showsText("START"));
}

TEST(ListScreens, AchievementsShowCappedProgressAndScroll) {
    GameDriver game;
    enterSlot(game);
    const DefAchievement& first = Globals::GameData->getAchievementDefs().begin()->second;
    // Five more than needed, yet the row must show the required value on both sides: with a
    // requirement of 10, a value of 15 reads "10/10".
    Globals::PlayerData->modifyStat(first.gameStat(), first.RequiredValue + 5);
    game.clickToken("button_achievements");

    const auto rows = game.findAll<ItemRendererAchievement>();
    ASSERT_EQ(rows.size(), Globals::GameData->getAchievementDefs().size());
    // Relies on the rows following the order of the definitions, so that row 0 belongs to the
    // first of them.
    EXPECT_EQ(game.showingTexts(rows[0]).back(), fmt::format("{0}/{0}", first.RequiredValue));
    EXPECT_TRUE(game.findByPicture("achievement_complete"));
    game.wheel({320, 200}, -2);
    game.advance(1);
    // Two wheel steps down move the list by 100, which is 50 a step.
    EXPECT_EQ(game.find<List>()->scrollPosition(), 100);
}

TEST(ListScreens, TheirBackdropFillsWhatTheListLeavesInBothEditions) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        GameDriver game{edition};
        enterSlot(game);
        for (const char* button : {"button_stats", "button_achievements"}) {
            game.clickToken(button);
            const TiledImage* backdrop = game.find<TiledImage>();
            ASSERT_TRUE(backdrop) << button;
            // The backdrop starts where the header ends and is shorter by the same height, so it
            // reaches the bottom edge exactly.
            EXPECT_EQ(backdrop->bounds(), (Rect{0, ScreenBase::HEADER_HEIGHT, stage().stageWidth(),
                                                stage().stageHeight() - ScreenBase::HEADER_HEIGHT}))
                << button;
            goBack(game);
        }
    }
}

TEST(ListScreens, SupportersAreRankedAndTheirLinksOpenOnTouch) {
    GameDriver game{{.configure = [] {
        Constants::SHOW_SUPPORTERS = true;
        ServiceSettings::TWITTER_PROFILE_URL_PREFIX = "https://example.org/";
        // Wren has the oldest date but the largest amount, so amount ranks before date. The other
        // two both gave 50, and there the later date comes first. The entry without a name is
        // listed as Anonymous.
        ServiceSettings::SUPPORTERS = {
            {.Date = "2023/12/31", .Name = "Early", .DonationAmount = 50},
            {.Date = "2024/01/01", .DonationAmount = 50},
            {.Date = "2020/05/05", .Name = "Wren", .DonationAmount = 100, .TwitterHandle = "@wren"}};
    }}};
    enterSlot(game);
    game.clickToken("button_supporters");

    std::vector<std::string> names;
    for (ItemRendererSupporter* row : game.findAll<ItemRendererSupporter>())
        names.push_back(game.showingTexts(row).front());
    EXPECT_EQ(names, (std::vector<std::string>{"Wren", "Anonymous", "Early"}));
    game.press(GameDriver::centerOf(game.findByText("@wren")));
    // The @ shown in the row is dropped when the handle is added to the prefix.
    EXPECT_EQ(game.host().openedUrls, std::vector<std::string>{"https://example.org/wren"});
}

} // namespace
} // namespace runevale
