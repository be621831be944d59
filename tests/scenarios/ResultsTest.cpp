/*
 * Wins or loses battles in a simulated game and checks what the results screen then offers: the
 * star celebration, hints, keys, the ways onward, the score breakdown, the saved picture and the
 * platform views. Tests first bring the save into the wanted state, then end a battle, and then
 * let time pass, as the screen brings up its texts and hints over time. Where a test loops over
 * cases with one MapGame, a later case starts from the stars and settings that the earlier ones
 * left, so the order of the cases matters.
 */
#include "engine/controls/Callout.h"
#include "engine/runtime/KeyCode.h"
#include "framework/states/StateType.h"
#include "game/ui/dialogs/DialogConfirmPlayStar.h"
#include "game/ui/dialogs/DialogWaitingForSomething.h"
#include "game/ui/popups/PopupScoreBreakdown.h"
#include "game/ui/screens/gameOver/BattleResults.h"
#include "tests/support/game/FakeServices.h"
#include "tests/support/game/MapGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sstream>

namespace runevale {
namespace {

using Star = StageStarType;

// Whether a star is new is judged by its having been won before. The counter already stands at 1
// before the first time-limit win, so code that took a counter above zero for a won star would
// skip the celebration in the first round.
TEST(Results, AStarIsCelebratedWhenItIsWonWhateverTheCountersSay) {
    MapGame game;
    game.award(1);
    // What a finish after the time limit leaves behind.
    game.stageDef(1).stageData().NumTimesCompletedStar2 = 1;

    // The first win earns the star and the second repeats it on the same save, so the order must
    // be true, then false.
    for (const bool isNew : {true, false}) {
        game.win(1, Star::TIME_LIMIT);
        // Sounds of the battle itself are dropped, so the count covers just the second that
        // follows.
        game.soundsPlayed().clear();
        game.advance(1);
        EXPECT_EQ(game.showsToken("star_earned"), isNew);
        EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "reward_star_earned"), isNew ? 1 : 0);
    }
}

// Asks nextStageIsOnOffer() directly, with settings and stage data written by hand and no battle
// played.
TEST(Results, NextIsOfferedOnlyForAStarThatIsOpen) {
    struct Case {
        Star star;
        bool finished;
        /// Of the next stage; -1 while it is locked.
        int stars;
        bool offered;
    };
    // Finishing stage 1 for its finish star is enough to go on, even while stage 2 is still marked
    // locked. For the later stars a finish does not help: stage 2 itself must have come far
    // enough, so CHALLENGE is refused at 0 stars and offered at 1, and PLATINUM is refused at 2
    // and offered at 3.
    constexpr Case CASES[] = {
        {Star::FINISH_STAGE, true, -1, true}, {Star::FINISH_STAGE, false, -1, false},
        {Star::FINISH_STAGE, false, 0, true}, {Star::CHALLENGE, true, 0, false},
        {Star::CHALLENGE, false, 1, true},    {Star::PLATINUM, true, 2, false},
        {Star::PLATINUM, false, 3, true},
    };
    MapGame game;
    for (const Case& test : CASES) {
        // Replacing the whole record wipes what the case before left. The id has to be given
        // again, as the assignment overwrites it too; -1 stars makes the stage locked, 0 leaves it
        // unlocked.
        game.stageDef(2).stageData() = {.StageDefId = 2, .IsUnlocked = test.stars >= 0};
        game.award(2, test.stars);
        game.settings().setStoryMode(game.stageDef(1), test.star);
        game.settings().FinishedStage = test.finished;
        // The distance between the two pointers is the index of the case, counted from 0.
        EXPECT_EQ(nextStageIsOnOffer(), test.offered) << "case " << &test - CASES;
    }
    // Stage 40 has nothing to go on to, even after the same finish that opens stage 2 in the first
    // case.
    game.settings().setStoryMode(game.stageDef(40), Star::FINISH_STAGE);
    game.settings().FinishedStage = true;
    EXPECT_FALSE(nextStageIsOnOffer());
}

// Both hints are due at once, but a new star brings one of them: the stars hint comes first and
// the store hint waits for the next star.
TEST(Results, EachNewStarBringsTheNextHintThatIsDue) {
    using Tutorial = MortlinTutorialType;
    MapGame game;
    // A first win earns the finish star only, so stages 2 and 3 must be finished beforehand for a
    // time-limit win to bring a new star.
    game.finishUpTo(3);
    game.save().UpgradesStoreLocked = false;
    game.forget(Tutorial::RESULTS_STARS_CLICK);
    game.forget(Tutorial::STORE_BUTTON);

    for (const auto& [stageId, hint] : {std::pair{3, Tutorial::RESULTS_STARS_CLICK}, {2, Tutorial::STORE_BUTTON}}) {
        game.win(stageId, Star::TIME_LIMIT);
        game.advance(1);
        ASSERT_EQ(game.tutorial(), hint);
        game.closeTutorial();
    }
}

// The names count from 0, so results_star_1 is the time-limit star. A won finish star sends the
// hint there, and a won time-limit star sends it on to results_star_2.
TEST(Results, TheStarsHintPointsAtTheFirstStarStillToPlayFor) {
    using Tutorial = MortlinTutorialType;
    // The first win of a stage earns its finish star only.
    for (const auto& [won, pointedAt] :
         {std::pair{Star::FINISH_STAGE, "results_star_1"}, {Star::TIME_LIMIT, "results_star_2"}}) {
        SCOPED_TRACE(pointedAt);
        MapGame game;
        // Stage 3 stays unfinished when its finish star is to be won, and is finished beforehand
        // when the star after it is.
        game.finishUpTo(won == Star::FINISH_STAGE ? 2 : 3);
        game.forget(Tutorial::RESULTS_STARS_CLICK);
        game.win(3, won);
        game.advance(1);
        ASSERT_EQ(game.tutorial(), Tutorial::RESULTS_STARS_CLICK);
        // The cast is to a reference, so a hint that is not inside a Callout throws instead of
        // giving null.
        const auto& callout = dynamic_cast<Callout&>(*ModalDialogManager::getInstance().tutorial()->parent());
        EXPECT_EQ(callout.origin(), game.findByName(pointedAt));
    }
}

// Takes the ways on in turn: a star's own button, retry and next stage. A locked star answers with
// a text, and an open one asks first, where a no must leave the results usable for a second try.
TEST(Results, EachWayOnStartsItsBattle) {
    MapGame game{Edition::Touch};
    game.win(1);
    game.clickNamed("results_star_3");
    EXPECT_TRUE(game.showsToken("stage_star_locked_platinum_results"));
    game.clickNamed("results_star_1");
    ASSERT_TRUE(game.dialog<DialogConfirmPlayStar>());
    game.clickToken("button_no");
    game.clickNamed("results_star_1");
    game.tapToken("button_yes");
    game.waitUntilLoaded();
    EXPECT_EQ(game.settings().stageAtStar(Star::TIME_LIMIT), &game.stageDef(1));

    game.fall();
    game.playToResults();
    // The back key must not leave the results, since the retry button is tapped right after it.
    game.pressKey(KeyCode::BACK);
    game.tapToken("button_retry");
    game.waitUntilLoaded();
    EXPECT_EQ(game.settings().stageAtStar(Star::TIME_LIMIT), &game.stageDef(1));

    game.win(1);
    game.tapToken("button_next_stage");
    game.waitUntilLoaded();
    EXPECT_EQ(game.settings().stageAtStar(Star::FINISH_STAGE), &game.stageDef(2));
}

TEST(Results, KeysWorkTheButtonsButNotUnderAPopup) {
    MapGame game;
    game.win(1);
    game.advance(1);
    game.pressKey(KeyCode::ENTER);
    game.advance(1);
    ASSERT_TRUE(game.popup<PopupScoreBreakdown>());
    game.clickNamed("close");

    // With a popup open, Enter must not press a button beneath it, which could lead away from the
    // results.
    game.pressKey(KeyCode::RIGHT);
    game.clickToken("button_quests");
    game.pressKey(KeyCode::ENTER);
    game.advance(1);
    ASSERT_TRUE(game.showsResults());
}

/// What the breakdown's rows earned: its right-hand column lists their points one a line, and is its one text of
/// figures alone.
int pointsOfTheRows(const MapGame& game) {
    int sum = 0;
    for (const std::string& text : game.showingTexts(game.popup<PopupScoreBreakdown>())) {
        // Labels and mixed texts drop out here. A text "120\n30" adds 150, while an empty text
        // passes this check but holds no number to add.
        if (text.find_first_not_of("0123456789\n") != std::string::npos)
            continue;
        std::istringstream lines(text);
        for (int points = 0; lines >> points;)
            sum += points;
    }
    return sum;
}

TEST(Results, TheScoreBreakdownAddsUpAlsoWhereNoSackEndsTheBattle) {
    struct Ending {
        const char* name;
        int stageId;
        void (*play)(MapGame&);
    };
    const Ending ENDINGS[] = {
        // The first finish of the fourth stage meets the shopkeeper, who opens a store, in the sack's place.
        {"at the shopkeeper", 4,
         [](MapGame& game) {
             game.smite();
             game.smite();
             game.waitForState(StateType::SHOPKEEPER);
         }},
        {"lost", 1,
         [](MapGame& game) {
             // One enemy falls before the hero does, so that there is a score to add up; at 0 the
             // sum would prove nothing.
             game.smite();
             game.fall();
         }},
    };
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        MapGame game{edition};
        // Leaves stage 4 unfinished, as the shopkeeper is met at its first finish. That can happen
        // once per save, which is why each edition gets a new game.
        game.finishUpTo(3);
        for (const Ending& ending : ENDINGS) {
            SCOPED_TRACE(fmt::format("{}, {}", edition == Edition::Desktop ? "desktop" : "touch", ending.name));
            game.setTimeline(ending.stageId, "E1,E1,G");
            game.startStage(ending.stageId);
            ending.play(game);
            game.playToResults();
            const int score = game.battle().score();
            ASSERT_GT(score, 0);

            game.advance(1);
            game.clickToken("button_score");
            ASSERT_TRUE(game.popup<PopupScoreBreakdown>());
            EXPECT_TRUE(game.showsText(fmt::format("\n{}", score)));
            EXPECT_EQ(pointsOfTheRows(game), score);
            game.clickNamed("close");
        }
    }
}

TEST(Results, TheBestWordPictureEndsItsWaitWhateverHappensToTheFile) {
    MapGame game;
    game.win(1);
    using Status = FileResult::Status;
    for (const Status status : {Status::Done, Status::Cancelled, Status::Failed}) {
        game.tapToken("button_save_best_word_image");
        ASSERT_TRUE(game.dialog<DialogWaitingForSomething>());
        // A real file dialog has the focus, so its answer finds the game in the background.
        runtime().setActive(false);
        // The answer arrives while the game is inactive, and a single frame after its return must
        // be enough to end the wait. A failure alone is told to the player; a cancelled save stays
        // silent.
        game.answerFileDialog({.status = status});
        runtime().setActive(true);
        game.step();
        EXPECT_FALSE(game.dialog<DialogWaitingForSomething>());
        EXPECT_EQ(game.showsToken("best_word_pic_unwritable"), status == Status::Failed);
    }
}

TEST(Results, OnePlatformViewOpensAtATimeAndFinishesCountTowardsTheRatePrompt) {
    // Declared before the game so that it outlives it, as the configure callback holds a reference
    // to it.
    const FakeServices fakes;
    MapGame game{GameOptions{.edition = Edition::Touch, .device = iosDevice(), .configure = [&] { fakes.install(); }}};
    game.win(1);
    game.advance(1);
    EXPECT_EQ(fakes.ratePrompt->numEvents, 1);

    game.clickNamed("main_button_icon_leaderboards");
    // The leaderboard is still open, so this click must send nothing; the same click works once
    // the view has reported itself closed.
    game.clickNamed("main_button_icon_results_tweet");
    EXPECT_EQ(fakes.leaderboards->openedBoards.size(), 1U);
    EXPECT_TRUE(fakes.share->messages.empty());

    fakes.leaderboards->report({LeaderboardReport::Type::LeaderboardViewClosed});
    game.clickNamed("main_button_icon_results_tweet");
    EXPECT_EQ(fakes.share->messages.size(), 1U);
    // The wait must end even if the sheet has become unavailable meanwhile.
    fakes.share->available = false;
    fakes.share->report({ShareReport::Type::Cancelled});
    EXPECT_FALSE(game.dialog());
}

} // namespace
} // namespace runevale
