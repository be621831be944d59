/*
 * Plays the story map, its stage panel and popups, and the mode selection pages through a
 * simulated game, then checks what a player would see. Each test builds its own MapGame, arranges
 * progress through the save, Globals and Constants, and opens the screen under test. Input goes in
 * as clicks, taps, drags and keys. The tests move time on themselves with step, advance or a wait,
 * so a check on either side of an advance tells a delayed effect from an immediate one. Globals
 * that steer a screen are set before it is shown or redrawn.
 */
#include "engine/controls/Callout.h"
#include "engine/controls/PageIndicator.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/runtime/KeyCode.h"
#include "game/ui/popups/PopupComic.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/popups/PopupStoryQuestList.h"
#include "game/ui/screens/CmpBuyGemsButton.h"
#include "game/ui/screens/mainMenu/play/CmpComicSelector.h"
#include "game/ui/screens/mainMenu/play/CmpStageButton.h"
#include "game/ui/screens/mainMenu/play/CmpStageDetails.h"
#include "game/ui/screens/mainMenu/play/CmpStoryMap.h"
#include "tests/support/game/MapGame.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using Star = StageStarType;
using Tutorial = MortlinTutorialType;

// Compares the name of the texture an image shows. Each image visited must have a texture, because
// it is dereferenced without a test. Passing a stage button as `within` limits the count to that
// button.
std::size_t countPictures(const GameDriver& game, std::string_view name, DisplayObject* within = nullptr) {
    return game.findAll<Image>([name](Image& image) { return image.texture()->name() == name; }, within).size();
}

TEST(StoryMap, FirstVisitLeadsFromTheComicThroughStageOneAndBackToSavedProgress) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        MapGame game{edition};
        // With the list of viewed tutorials empty, the hints expected below are due again.
        game.save().TutorialsViewed.clear();
        Globals::StoryDifficultyDefIdForMap = 1;
        game.showScreen(SceneMainMenu::PLAY_STORY_MAP);
        ASSERT_TRUE(game.popup<PopupComic>());
        EXPECT_FALSE(game.tutorial());
        // The condition itself taps, so each poll turns the comic on by one tap and no page count
        // has to be known here.
        game.waitFor("the comic to close", [&] {
            game.tap(Point{200, 200});
            return !game.popup();
        });
        // The tutorial is checked one step after the comic has gone, not in the same moment.
        game.step();

        EXPECT_EQ(game.tutorial(), Tutorial::INITIAL_STAGE_BUTTON);
        game.closeTutorial();
        game.clickNamed("stage_1");
        EXPECT_EQ(game.tutorial(), Tutorial::STAGE_PLAY_BUTTON);
        game.closeTutorial();
        game.tapToken("button_play");
        game.waitUntilLoaded();
        game.win();

        // Checked straight after the win and before time moves on; the earned star is looked for
        // only after a further second.
        EXPECT_FALSE(game.showsToken("button_next_stage"));
        game.advance(1);
        EXPECT_TRUE(game.showsToken("star_earned"));
        EXPECT_EQ(game.tutorial(), Tutorial::MAP_BUTTON);
        game.closeTutorial();
        game.tapToken("button_map");
        game.waitUntilLoaded();
        game.advance(1);
        EXPECT_EQ(game.tutorial(), Tutorial::QUESTS);
        EXPECT_EQ(game.find<CmpStageDetails>()->stageDef().DefId, 2);

        // After a restart the total has to come from what was saved: one star for the stage just
        // won, and stage 2 open.
        game.restart();
        game.openMap();
        EXPECT_TRUE(game.showsText("1/120"));
        EXPECT_TRUE(game.findByName("stage_2"));
    }
}

TEST(StoryMap, ShowsWhatHasBeenReached) {
    MapGame game;
    game.finishUpTo(3);
    // The number in a star picture is not simply the number awarded: award(1, 4) goes with
    // stage_stars_5 below, while award(2, 2) goes with stage_stars_2. Stage 3 gets its challenge
    // star straight on its data and shows stage_stars_3.
    game.award(1, 4);
    game.award(2, 2);
    game.stageDef(3).stageData().StarChallengeEarned = true;
    game.openMap();

    EXPECT_EQ(game.findAll<CmpStageButton>().size(), 5U);
    // A connector joins two neighbours, so five buttons need four of them.
    EXPECT_EQ(countPictures(game, "stage_connector"), 4U);
    EXPECT_EQ(countPictures(game, "map_location_2"), 0U);
    EXPECT_EQ(countPictures(game, "stage_stars_5", game.findByName("stage_1")), 1U);
    EXPECT_EQ(countPictures(game, "stage_stars_2", game.findByName("stage_2")), 1U);
    EXPECT_EQ(countPictures(game, "stage_stars_3", game.findByName("stage_3")), 1U);
    EXPECT_THAT(game.showingTexts(game.findByName("stage_24")), testing::Contains("?"));
    EXPECT_THAT(game.showingTexts(), testing::IsSupersetOf({"7/120", "1/40"}));
}

TEST(StoryMap, LockedStagesCanBeShownButNotChosen) {
    MapGame game{GameOptions{.configure = [] { Constants::SHOW_LOCKED_STAGES = true; }}};
    game.openMap();
    game.clickNamed("stage_2");

    // All 40 buttons are drawn, yet the click on locked stage 2 leaves the panel on stage 1.
    EXPECT_EQ(game.findAll<CmpStageButton>().size(), 40U);
    EXPECT_EQ(game.find<CmpStageDetails>()->stageDef().DefId, 1);
}

TEST(StoryMap, StartsAtTheStageJustReplayedAndScrollsByKeyUnlessCovered) {
    MapGame game;
    game.finishUpTo(20);
    // Progress reaches stage 20, so opening at stage 10 shows that this note outranks the furthest
    // stage.
    Globals::StageDefIdToMakeVisibleOnMap = 10;
    game.openMap();
    const CmpStoryMap& map = *game.find<CmpStoryMap>();
    // A button 152 wide is centred on a stage 640 wide when its left edge is at (640 - 152) / 2 =
    // 244.
    EXPECT_NEAR(game.findByName("stage_10")->boundsIn(nullptr).x, (640 - 152) / 2, 1);

    const double start = map.scrollPosition();
    // Neither key is released. The position must fall, so LEFT decides the direction even while D
    // is still down.
    game.keyDown('D');
    game.keyDown(KeyCode::LEFT);
    game.advance(0.5);
    EXPECT_LT(map.scrollPosition(), start - 80);

    game.tapToken("button_story");
    // Read after the popup has opened, so any movement during the tap is not counted. The keys are
    // still held, and the position must then stay exactly the same.
    const double covered = map.scrollPosition();
    game.advance(0.5);
    EXPECT_EQ(map.scrollPosition(), covered);
}

TEST(StoryMap, KeysScrollBothWaysAtOneSpeedOnAFastDisplay) {
    constexpr int FRAMES_A_SECOND = 240;
    MapGame game;
    game.finishUpTo(20);
    Globals::StageDefIdToMakeVisibleOnMap = 10;
    game.openMap();
    CmpStoryMap& map = *game.find<CmpStoryMap>();
    for (const int direction : {1, -1}) {
        const double start = map.scrollPosition();
        // 240 steps of 1/240 second add up to one second, so the distance should equal the
        // velocity. Rounding each small step to a whole pixel would build up an error far beyond
        // the tolerance of 1.
        for (int frame = 0; frame < FRAMES_A_SECOND; ++frame)
            map.scrollByKey(direction, 1.0 / FRAMES_A_SECOND);
        EXPECT_NEAR(map.scrollPosition() - start, direction * CmpStoryMap::MAP_SCROLL_VELOCITY_KEYBOARD, 1);
    }
}

TEST(StageDetails, LockedStarsExplainThemselvesAndOnlyOpenOnesArePlayed) {
    MapGame game;
    game.award(1, 3);
    game.award(2);
    game.openMap();
    const CmpStageDetails& panel = *game.find<CmpStageDetails>();

    game.clickNamed("stage_1");
    game.clickNamed("star_tab_3");
    EXPECT_EQ(panel.selectedStar(), Star::PLATINUM);
    // Platinum is open on stage 1 but not on stage 2, so the selection falls back to the finish
    // star when the stage changes.
    game.clickNamed("stage_2");
    EXPECT_EQ(panel.selectedStar(), Star::FINISH_STAGE);
    EXPECT_EQ(countPictures(game, "timeline_enemy_1"), 2U);

    // The second click on the locked tab must not stack a second callout, and neither click may
    // change the selection.
    game.clickNamed("star_tab_3");
    game.clickNamed("star_tab_3");
    EXPECT_TRUE(game.showsToken("stage_star_locked_platinum"));
    EXPECT_EQ(game.findAll<Callout>().size(), 1U);
    EXPECT_EQ(panel.selectedStar(), Star::FINISH_STAGE);

    game.clickNamed("stage_3");
    EXPECT_EQ(countPictures(game, "timeline_unknown"), 4U);
    // The time limit star is chosen on stage 2 and stays chosen on the move to stage 1, where it
    // is open as well. The battle must then start with that star and with the very same stage
    // definition object, as pointers are compared.
    game.clickNamed("stage_2");
    game.clickNamed("star_tab_1");
    game.clickNamed("stage_1");
    game.tapToken("button_play");
    game.waitUntilLoaded();
    EXPECT_EQ(game.settings().stageAtStar(Star::TIME_LIMIT), &game.stageDef(1));
}

TEST(StoryMap, ComicsOpenOnlyOnceEarned) {
    MapGame game;
    game.openMap();
    game.clickToken("button_story");
    game.clickNamed("comic_tile_2");
    EXPECT_TRUE(game.showsToken("comic_locked"));
    game.clickNamed("comic_tile_7");
    EXPECT_TRUE(game.showsToken("comic_locked_all_stars"));
    // The explanation for tile 7 replaces the one for tile 2 instead of joining it.
    EXPECT_FALSE(game.showsToken("comic_locked"));

    game.clickNamed("comic_tile_1");
    ASSERT_TRUE(game.popup<PopupComic>());
    // The wait ends when no popup is left, while the comic selector is still open behind it; the
    // selector does not count as a popup and is closed separately.
    game.waitFor("the comic to close", [&] {
        game.tap(Point{20, 200});
        return !game.popup();
    });
    game.clickNamed("close");
    EXPECT_FALSE(game.find<CmpComicSelector>());
}

TEST(StoryMap, HeaderPopupsRefreshTheHeaderAndOutliveTheScreen) {
    MapGame game{GameOptions{.edition = Edition::Touch, .device = iosDevice(960, 640)}};
    game.save().UpgradesStoreLocked = false;
    game.openMap();
    const DisplayObject* map = game.screen();

    game.clickToken("button_quests");
    // The quest list leaves the map drawn behind it, whereas the shop hides it.
    EXPECT_TRUE(map->visible());
    ASSERT_TRUE(game.popup<PopupStoryQuestList>());
    game.clickNamed("close");
    game.clickToken("button_store");
    EXPECT_FALSE(map->visible());
    // Changed while the shop covers the map, so the new amount can appear only if closing the shop
    // refreshes the header.
    game.save().Gems = 4321;
    game.clickNamed("shop_close");
    EXPECT_TRUE(game.findByText("4321"));

    game.clickToken("button_store");
    // Going back changes the screen under the shop, but the shop stays open until it is closed
    // itself.
    game.pressKey(KeyCode::BACK);
    EXPECT_EQ(game.screenName(), SceneMainMenu::MAIN_MENU);
    ASSERT_TRUE(game.popup<PopupShop>());
    game.clickNamed("shop_close");
    EXPECT_FALSE(game.popup());
}

TEST(StoryMap, APlayerWithoutUpgradesIsRemindedOfTheShopOnceTheMapHasSettled) {
    MapGame game;
    game.finishUpTo(6);
    game.save().UpgradesStoreLocked = false;
    game.forget(Tutorial::REMEMBER_TO_BUY_UPGRADES);

    Globals::JustCameFromBattle = true;
    game.openMap();
    // Leaves before the reminder's delay is over; a second later it must not turn up on another
    // screen.
    game.clickNamed("back");
    game.advance(1);
    EXPECT_FALSE(game.tutorial());

    Globals::JustCameFromBattle = true;
    game.openMap();
    EXPECT_FALSE(game.tutorial());
    game.advance(1);
    EXPECT_EQ(game.tutorial(), Tutorial::REMEMBER_TO_BUY_UPGRADES);
}

TEST(ModeSelect, AModeIsBoughtPlayedAndReturnedTo) {
    MapGame game{
        GameOptions{.configure = [] { Constants::ENDLESS_MODE_ENABLED = Constants::ARENA_MODE_ENABLED = true; }}};
    // Pages lie side by side and can carry the same label, so the button is picked whose centre is
    // within 5 of 320, the middle of the stage.
    const auto pressOnPage = [&](std::string_view token) {
        game.tap(game.find<Button>([&](Button& button) {
            return button.label() == Localize(token) && std::abs(game.centerOf(&button).x - 320) < 5;
        }));
    };
    game.save().Gems = Constants::COST_ENDLESS_MODE_UNLOCK;
    game.showScreen(SceneMainMenu::MAIN_SELECT_MODE);
    game.drag({600, 200}, {340, 200});
    game.advance(1);
    ASSERT_EQ(game.find<PageIndicator>()->selectedIndex(), 1);

    pressOnPage("button_unlock");
    game.advance(0.6);
    game.clickToken("button_yes");
    EXPECT_EQ(game.save().Gems, 0);
    // The save is already at 0 while the header still runs down towards it. A reading between 3500
    // and 4500 catches it on the way.
    EXPECT_NEAR(std::stoi(game.showingTexts(game.find<CmpBuyGemsButton>()).at(0)), 4000, 500) << "counting down";
    pressOnPage("button_play");
    game.waitUntilLoaded();
    game.fall();
    game.playToResults();
    EXPECT_TRUE(game.showsText(Localize("results_arena_letters_used")));

    game.tapToken("button_home");
    game.waitUntilLoaded();
    EXPECT_EQ(game.find<PageIndicator>()->selectedIndex(), 1);
    EXPECT_FALSE(Globals::GoToModeSelectEndless);
}

TEST(ModeSelect, EachDrawFollowsTheNotesAndWithoutThemReturnsToTheHighestUnlockedDifficulty) {
    MapGame game{
        GameOptions{.configure = [] { Constants::ENDLESS_MODE_ENABLED = Constants::ARENA_MODE_ENABLED = true; }}};
    constexpr int STORY_PAGE = 0;
    constexpr int ENDLESS_PAGE = 1;
    constexpr int ARENA_PAGE = 2;
    Globals::GoToModeSelectScreen = Globals::GoToModeSelectArena = true;
    game.showScreen(SceneMainMenu::MAIN_SELECT_MODE);
    // Both pointers are kept over the redraws below, which therefore have to reuse these controls.
    auto* const pages = game.find<ScrollContainer>({}, game.screen());
    auto* const indicator = game.find<PageIndicator>({}, game.screen());
    const auto redraw = [&] {
        game.screen()->invalidate();
        game.step();
        return indicator->selectedIndex();
    };
    EXPECT_EQ(indicator->selectedIndex(), ARENA_PAGE);
    EXPECT_EQ(pages->pageIndex(), ARENA_PAGE);
    EXPECT_FALSE(Globals::GoToModeSelectArena);

    // The first draw used up the arena note, so the next one falls back to the story page.
    EXPECT_EQ(redraw(), STORY_PAGE);
    EXPECT_FALSE(Globals::GoToModeSelectScreen);

    game.drag({600, 200}, {340, 200});
    game.advance(1);
    ASSERT_EQ(indicator->selectedIndex(), ENDLESS_PAGE);
    // The player's own drag leaves no note, so a redraw does not keep the endless page.
    EXPECT_EQ(redraw(), STORY_PAGE);
    EXPECT_EQ(pages->scrollPosition(), 0) << "at once, without a slide";

    Globals::StoryDifficultyDefIdForDifficultySelection = 1;
    // Moves the indicator off the story page first, so that the redraw has something to undo.
    indicator->setSelectedIndex(ARENA_PAGE);
    game.advance(1);
    EXPECT_EQ(redraw(), STORY_PAGE);
    EXPECT_EQ(Globals::StoryDifficultyDefIdForDifficultySelection, -1);
}

} // namespace
} // namespace runevale
