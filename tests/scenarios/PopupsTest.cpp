/*
 * Plays popups, dialogs, hints and banners the way a player meets them, then checks what is on
 * screen, in the save or among the sounds played. Each test builds its own PopupGame, opens a
 * window or queues one, moves time on with step or advance, sends keys or touches, and reads the
 * result back. Timing matters: several windows ignore input until a set moment, so the same tap is
 * sent shortly before and shortly after it. Game data and player data are reached through Globals,
 * and tests change them before opening the window that reads them.
 */
#include "Constants.h"
#include "Localize.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCode.h"
#include "game/ui/dialogs/DialogConfirmChoice.h"
#include "game/ui/dialogs/DialogConfirmPlayStar.h"
#include "game/ui/popups/CmpAwardXpBook.h"
#include "game/ui/popups/CmpQuest.h"
#include "game/ui/popups/CmpSkipQuestButton.h"
#include "game/ui/popups/PopupAwardBookXp.h"
#include "game/ui/popups/PopupComic.h"
#include "game/ui/popups/PopupQuestCompletion.h"
#include "game/ui/popups/PopupReward.h"
#include "game/ui/popups/PopupScoreBreakdown.h"
#include "game/ui/popups/PopupShowTextInfo.h"
#include "game/ui/popups/PopupStoryQuestList.h"
#include "game/ui/tutorials/CmpMortlinTutorial.h"
#include "game/ui/tutorials/CmpShopkeeperTutorial.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"
#include "tests/support/game/PopupGame.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fmt/format.h>

namespace runevale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// For windows that a test wants to use straight away. The test that slides its windows in has to
// advance half a second before its first key.
constexpr PopupTweenType AT_ONCE = PopupTweenType::NONE;

// Opens the quest list for difficulty 1, the same difficulty whose completed quests are counted at
// the end of the skip test. The step runs once here so that callers can search the window
// directly.
void openQuestList(PopupGame& game) {
    const auto options =
        std::make_shared<PopupDataStoryQuestList>(Globals::GameData->getStoryDifficultyDef(1), Callback<>{});
    game.popups().showPopup(make<PopupStoryQuestList>(options, nullptr), true);
    game.step();
}

/// Fells the first enemy, which is what earns books their experience. Returns what each book is due.
int earnBookXp(PopupGame& game) {
    game.walk("E1,E1,G");
    game.smite();
    game.waitForTurn();
    // Rounded up because the caller compares this with the whole number stored in the save. Books
    // must be equipped before the battle is played, as the caller does.
    return static_cast<int>(std::ceil(game.battle().bookXpEarned()));
}

// The queue length counts the windows still waiting, not the one in view. With three queued,
// show() takes out "one" and leaves 2; the letter A changes nothing; ENTER brings up "two" and
// leaves 1; the touches bring up "three", which must still be there at the end.
TEST(PopupWindows, ATouchOrAContinueKeyDismissesExactlyOne) {
    PopupGame game;
    for (const char* text : {"one", "two", "three"})
        game.popups().enqueue<PopupShowTextInfo>(
            std::make_shared<PopupDataShowTextInfo>(text, PopupTweenType::SLIDE_RIGHT_TO_LEFT));
    game.popups().show();
    game.advance(0.5);

    game.type("A");
    EXPECT_EQ(game.popups().queueLength(), 2);
    game.pressKey(KeyCode::ENTER);
    EXPECT_EQ(game.popups().queueLength(), 1);
    game.advance(0.5);
    // Two fingers land with no time passing between them. If each closed a window, "three" would
    // be gone as well and the last check would fail.
    game.post(PointerInput::Action::Down, {5, 5}, 1);
    game.post(PointerInput::Action::Down, {9, 9}, 2);
    game.advance(0.5);
    EXPECT_THAT(game.showingTexts(game.popup()), ElementsAre("three", "Click To Continue"));
}

// Twenty line breaks make 21 lines, enough to reach the height limit and need a scroller. A drag
// and a tap begin with the same touch, so the test proves that the first scrolls without closing
// and the second closes.
TEST(PopupWindows, ALongMessageScrollsByDraggingAndClosesByATap) {
    PopupGame game{Edition::Touch};
    game.open<PopupShowTextInfo, PopupDataShowTextInfo>("top" + std::string(20, '\n') + "bottom", AT_ONCE);
    EXPECT_EQ(game.popup()->ownHeight(), PopupShowTextInfo::MAX_HEIGHT_WITHOUT_SCROLLING);
    const Point middle = game.centerOf(game.popup());
    const Label* text = game.find<Label>({}, game.popup());
    // Text height divided by line count gives the height of one line. A remainder of 0 means that
    // the view holds a whole number of lines.
    EXPECT_EQ(std::fmod(game.find<ScrollContainer>({}, game.popup())->height(), text->height() / text->numLines()), 0)
        << "the last line in view is cut through";

    game.drag(middle, {middle.x, middle.y - 50});
    ASSERT_TRUE(game.popup());
    EXPECT_GT(game.find<ScrollContainer>({}, game.popup())->scrollPosition(), 0);

    game.advance(3);
    game.tap(middle);
    EXPECT_FALSE(game.popup());
}

TEST(PopupWindows, ALongMessageScrollsByTheArrowAndPageKeysOnTheDesktopAndStays) {
    const std::string message = "top" + std::string(20, '\n') + "bottom";
    // Both kinds of window must scroll alike. The openers take the game as a parameter because the
    // loop below builds a fresh one for each kind.
    const std::pair<const char*, std::function<void(PopupGame&)>> MESSAGES[] = {
        {"a message", [&](PopupGame& game) { game.open<PopupShowTextInfo, PopupDataShowTextInfo>(message, AT_ONCE); }},
        {"an error", [&](PopupGame& game) { game.popups().showFatalMessage(message); }},
    };
    for (const auto& [kind, open] : MESSAGES) {
        PopupGame game;
        open(game);
        game.advance(1);
        auto* scroller = game.find<ScrollContainer>({}, game.popup());
        ASSERT_TRUE(scroller) << kind;
        const Label* text = game.find<Label>({}, game.popup());
        const double line = text->height() / text->numLines();
        // Half a second passes before the position is read, so the checks see where the scroll
        // ends up and not a point along the way.
        const auto pressed = [&](int key) {
            game.pressKey(key);
            game.advance(0.5);
            return scroller->scrollPosition();
        };

        // The five presses build on each other, so their order matters. Supposing 8 of the 21
        // lines fit, the furthest position is 13: the presses give 1, 9, 13 (17 is cut back to the
        // end), 12 and 4, counted in lines.
        EXPECT_EQ(pressed(KeyCode::DOWN), line) << kind;
        EXPECT_EQ(pressed(KeyCode::PAGE_DOWN), line + scroller->height()) << kind;
        EXPECT_EQ(pressed(KeyCode::PAGE_DOWN), scroller->maxScrollPosition()) << kind;
        EXPECT_EQ(pressed(KeyCode::UP), scroller->maxScrollPosition() - line) << kind;
        EXPECT_EQ(pressed(KeyCode::PAGE_UP), scroller->maxScrollPosition() - line - scroller->height()) << kind;
        EXPECT_TRUE(game.popup()) << kind;
    }
}

// Runs once with a text that fits and once with one that needs a scroller, since the button has to
// be placed correctly under either.
TEST(PopupWindows, TheErrorsQuitButtonStandsInsideItsWindowUnderTheText) {
    for (const std::string& message : {std::string("short"), "top" + std::string(20, '\n') + "bottom"}) {
        PopupGame game;
        game.popups().showFatalMessage(message);
        game.step();
        PopupBase* popup = game.popup();
        const Rect quit = game.find<CmpMainButtonWithLabel>({}, popup)->boundsIn(popup);
        const auto* scroller = game.find<ScrollContainer>({}, popup);
        // A short message has no scroller, so its label is measured instead. For a long one the
        // label would be the wrong thing to measure, as it reaches beyond the visible part. Both
        // rectangles are in the popup's own coordinates, like the button's.
        const Rect text = scroller ? scroller->boundsIn(popup) : game.findByText(message)->boundsIn(popup);

        EXPECT_GE(quit.y, text.bottom()) << message;
        EXPECT_GT(quit.x, 0) << message;
        EXPECT_LT(quit.right(), popup->ownWidth()) << message;
        EXPECT_LT(quit.bottom(), popup->ownHeight()) << message;
    }
}

TEST(PopupWindows, ANewComicHoldsForTwoSecondsAndOneThatIsMissingStillCloses) {
    PopupGame game;
    int closes = 0;
    const auto countClose = Callback<>::unowned([&] { ++closes; });
    // The true marks the comic as new, which brings the hold. A tap at 1.5 seconds is ignored, and
    // one at 2.1 seconds closes the window and runs the callback once.
    game.open<PopupComic, PopupDataComic>(1, true, AT_ONCE, countClose);
    game.advance(1.5);
    game.tapAnywhere();
    EXPECT_TRUE(game.popup());
    game.advance(0.6);
    game.tapAnywhere();
    EXPECT_EQ(closes, 1);

    // Comic 99 does not exist. Its window shows a text in place of the picture and, not being new,
    // closes on the first tap. The counter is shared with the first comic, hence 2.
    game.open<PopupComic, PopupDataComic>(99, false, AT_ONCE, countClose);
    game.step();
    EXPECT_TRUE(game.showsText(Localize("comic_missing")));
    game.tapAnywhere();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(game.popup());
}

TEST(PopupWindows, TheScoreListsWhatScoredAndKeepsInsideTheScreen) {
    PopupGame game{Edition::Touch};
    game.startStage(1);
    // Giving almost every statistic a value makes the list about as long as it can get, which is
    // the hard case for the height check.
    for (int& value : game.battle().StatsBeforeGemSack.Data)
        value = 7;
    // Has to follow the loop, which would overwrite it with 7. A statistic of 0 must get no row.
    game.battle().StatsBeforeGemSack.Data[2] = 0;

    game.open<PopupScoreBreakdown, PopupDataScoreBreakdown>(AT_ONCE, Callback<void(Event&)>{});

    EXPECT_TRUE(game.showsText(Localize("summary_stat_12", {{"[value]", 7}})));
    EXPECT_FALSE(game.showsText(Localize("summary_stat_2", {{"[value]", 0}})));
    EXPECT_LE(game.popup()->height(), Constants::STAGE_HEIGHT);
    game.tap(game.findByName("close"));
    EXPECT_FALSE(game.popup());
}

TEST(Dialogs, AQuestionCallsBackBeforeClosingButTheStarQuestionAfter) {
    PopupGame game;
    game.startStage(1);
    std::vector<bool> wasShowing;
    // Runs inside each dialog's callback and records whether a dialog is still up at that moment.
    // The expected true, false therefore also proves that each callback ran exactly once and in
    // the order asked.
    const auto note = [&] { wasShowing.push_back(game.dialogs().dialogIsShowing()); };

    game.ask(make<DialogConfirmChoice>(DialogBase::PressCallback::unowned(note), "Sure?"));
    game.pressKey(KeyCode::TAB);
    game.pressKey(KeyCode::ENTER);
    game.ask(make<DialogConfirmPlayStar>(nullptr, DialogConfirmPlayStar::AnswerCallback::unowned(note),
                                         StageStarType::TIME_LIMIT));
    EXPECT_TRUE(game.showsText("---"));
    game.tapToken("button_yes");

    EXPECT_THAT(wasShowing, ElementsAre(true, false));
}

TEST(BookExperience, AnAwardIsSplitByLevelAndTimedByTheBarItFills) {
    PopupGame game;
    auto& levels = Globals::GameData->mBonusBookLevelDefs;
    // plan() is given no table and reads these shared definitions, so they must be set before it
    // is called.
    levels.at(2).RequiredXp = levels.at(5).RequiredXp = 100;
    levels.at(3).RequiredXp = 150;

    // A level 1 book with 30 XP gains 100. The first 70 complete the 100 needed for level 2, and
    // the other 30 go towards the 150 for level 3, leaving 120. The bars fill by 0.7 and 0.2, so
    // the first part gets 0.7 / 0.9 = 0.778 of the one second.
    const auto twoLevels = BookXpTweenSettings::plan(1, 30, 100, 1);
    ASSERT_EQ(twoLevels.size(), 2U);
    EXPECT_NEAR(twoLevels[0].DurationS, 0.778, 0.001);
    EXPECT_EQ(twoLevels[1].EndRequiredXp, 120);
    // 30 + 70 reaches the requirement exactly, and no empty second part may follow. Below, the
    // huge award at level 4 also stays in one part, as nothing is planned beyond level 5.
    EXPECT_EQ(BookXpTweenSettings::plan(1, 30, 70, 1).size(), 1U);
    EXPECT_EQ(BookXpTweenSettings::plan(4, 0, 9999, 1).size(), 1U);

    // With a requirement of 0 there is no share of a bar to work out, yet the part must still get
    // the full second.
    levels.at(5).RequiredXp = 0;
    EXPECT_EQ(BookXpTweenSettings::plan(4, 0, 10, 1).front().DurationS, 1);
}

TEST(BookExperience, ThePopupGrantsItAtTheEndAndItsHintKeepsTheKeys) {
    PopupGame game;
    game.equipBook(1, 0, 0);
    // One XP short of level 5, so any award lifts this book over the line and counts in the level
    // 5 statistic.
    game.equipBook(2, 4, Globals::GameData->getBonusBookLevelDef(5).RequiredXp - 1);
    // Set high so that book 1 stays on its level and its stored XP can be compared directly with
    // the award.
    Globals::GameData->mBonusBookLevelDefs.at(1).RequiredXp = 1000;
    const int xp = earnBookXp(game);
    game.save().TutorialsViewed.clear();

    game.open<PopupAwardBookXp>();
    // The tap at 1.2 seconds must not grant anything early. By 1.4 seconds the XP is in the save
    // and the hint is up.
    game.advance(1.2);
    game.tapAnywhere();
    EXPECT_EQ(game.save().BonusBookData.at(1).Xp, 0);
    game.advance(0.2);

    EXPECT_EQ(game.save().BonusBookData.at(1).Xp, xp);
    EXPECT_EQ(game.save().BonusBookData.at(2).Level, 5);
    EXPECT_EQ(game.stat(GameStatType::NUM_BOOKS_REACHED_LEVEL_5), 1);
    ASSERT_TRUE(game.dialogs().tutorial());
    EXPECT_EQ(game.dialogs().tutorial()->type(), MortlinTutorialType::BOOK_XP_REWARD);
    // With a hint over the popup, the first ENTER goes to the hint alone. Only the second reaches
    // the popup.
    game.pressKey(KeyCode::ENTER);
    EXPECT_FALSE(game.dialogs().tutorial());
    EXPECT_TRUE(game.popup());
    game.pressKey(KeyCode::ENTER);
    EXPECT_FALSE(game.popup());
}

TEST(QuestPanel, ASkipCostsGemsPaysNothingAndIsSavedOnClosing) {
    PopupGame game{Edition::Touch};
    // Held in its own pointer because skipping puts another quest into this place of the list.
    const auto first = game.quests()[0];
    const int cost = first->questDef().skipQuestCost();
    const auto pressSkip = [&] {
        // Looks up the slot by whichever quest is first now, so the same lambda also works on the
        // replacement after a skip.
        game.tap(game.find<CmpQuest>([&](CmpQuest& slot) { return slot.questDef() == &game.quests()[0]->questDef(); })
                     ->skipQuestButton());
        game.advance(0.5);
        game.tapToken("button_yes");
    };
    game.save().Gems = cost - 1;
    openQuestList(game);
    pressSkip();
    game.tapToken("button_notnow");
    EXPECT_FALSE(first->IsFinished);

    // Exactly the price. Ending on 0 shows both that the cost was taken and that no reward was
    // added.
    game.save().Gems = cost;
    pressSkip();
    EXPECT_EQ(game.save().Gems, 0);
    // Closing is blocked just after a skip. The test waits 0.8 seconds before it presses skip
    // again.
    EXPECT_FALSE(game.reachablePoint(game.findByName("close")));
    game.advance(0.8);
    game.save().Gems = 9999;
    pressSkip();
    game.advance(0.8);
    EXPECT_EQ(game.findAll<CmpQuest>().size(), 3U);
    EXPECT_THAT(game.soundsPlayed(), Not(Contains("notifier_quest_complete")));

    game.tap(game.findByName("close"));
    game.restart();
    // Read after a restart, so the two skips must have been stored when the list closed.
    EXPECT_EQ(Globals::PlayerData->numQuestsCompletedForDifficulty(1), 2);
}

TEST(QuestPanel, AShortListShowsEmptySlotsAndNoHintAtAHiddenButton) {
    PopupGame game;
    game.save().TutorialsViewed.clear();
    // One empty entry and one missing entry. The panel has three slots, and both kinds must read
    // as having no quest, which makes 2.
    game.quests() = {nullptr, game.quests()[1]};

    openQuestList(game);

    EXPECT_EQ(std::ranges::count(game.showingTexts(), Localize("no_quests_remaining")), 2);
    EXPECT_FALSE(game.dialogs().tutorial());
}

TEST(QuestPanel, TheFirstTouchPaysForFinishedOnesAndTheSecondCloses) {
    PopupGame game;
    game.settings().setStoryMode(game.stageDef(1), StageStarType::FINISH_STAGE);
    // A copy of the list whose entries are still the game's own quests: marking them finished here
    // affects the game, and their rewards can be added up later even if the list has changed.
    const QuestList before = game.quests();
    before[0]->IsFinished = before[2]->IsFinished = true;

    game.open<PopupQuestCompletion>();
    // At 1.3 seconds a tap pays nothing; at 1.6 seconds it pays for both finished quests together.
    game.advance(1.3);
    game.tapAnywhere();
    EXPECT_EQ(game.save().Gems, 0);
    game.advance(0.3);
    game.tapAnywhere();
    EXPECT_EQ(game.save().Gems, before[0]->questDef().RewardGems + before[2]->questDef().RewardGems);

    game.advance(1);
    game.tapAnywhere();
    game.advance(0.5);
    // Goes through the live list and not the copy, so it covers the quests on offer after the
    // payment.
    for (const auto& quest : game.quests())
        EXPECT_TRUE(game.showsText(quest->getDescriptionShort()));
    game.tapAnywhere();
    EXPECT_FALSE(game.popup());
}

TEST(Hints, EachShowsOnceOneAtATimeAndNeverToAnExpert) {
    // Declared before the game so that it outlives it: the last hint is still open when the test
    // ends, and its callback refers to this counter.
    int closes = 0;
    PopupGame game;
    game.save().TutorialsViewed.clear();
    const auto offer = [&](MortlinTutorialType type) {
        return game.dialogs().showMortlinTutorial(type, game.find<Button>(), CalloutSide::Any,
                                                  Callback<>::unowned([&] { ++closes; }));
    };

    ASSERT_TRUE(offer(MortlinTutorialType::QUESTS));
    // Refused because another hint is up. A refusal must not mark the hint as seen, or the last
    // offer in this test would fail.
    EXPECT_FALSE(offer(MortlinTutorialType::GEM_SACK));
    game.tapAnywhere();
    game.tapToken("button_mortlin_tutorial_okay");
    EXPECT_EQ(closes, 1);
    // The margin is shared by all callouts, so a hint that changes it has to put it back on
    // closing.
    EXPECT_EQ(Callout::stageMargin(), Callout::DEFAULT_STAGE_MARGIN);
    EXPECT_FALSE(offer(MortlinTutorialType::QUESTS));

    game.save().ExpertMode = true;
    EXPECT_FALSE(offer(MortlinTutorialType::GEM_SACK));
    game.save().ExpertMode = false;
    EXPECT_TRUE(offer(MortlinTutorialType::GEM_SACK));
}

TEST(Banners, TheySoundInTurnAndOutliveTheirSlot) {
    PopupGame game;
    NotificationManager& banners = NotificationManager::getInstance();
    banners.queueQuestCompleteNotification(game.quests()[0]);
    banners.queueQuestCompleteNotification(game.quests()[1]);
    banners.queueAchievementCompleteNotification(Globals::GameData->getAchievementDef(1));
    // Wipes the slot while all three banners are still waiting. They must go on to show and sound
    // regardless.
    Globals::PlayerData->resetSaveData(game.save().SaveSlotIndex);

    game.advance(3);
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "notifier_quest_complete"), 1);
    game.advance(5);
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "notifier_quest_complete"), 2);
    EXPECT_TRUE(game.showsText(Globals::GameData->getAchievementDef(1).getName()));
}

TEST(PopupTexts, EveryHintRewardAndQuestFitsItsBox) {
    PopupGame game;
    // Takes over the window: it is put on the stage, laid out by validate so that line counts and
    // scales are real, and disposed at the end. Labels may shrink to 80 percent at most, and a
    // leftover "<" or "[" means that a tag or marker was never replaced.
    const auto expectFit = [&](Control* window, int maxLines) {
        stage().addChild(window);
        window->validate();
        for (Label* label : game.findAll<Label>({}, window)) {
            EXPECT_LE(label->numLines(), maxLines) << label->text();
            EXPECT_GE(label->scaleX(), 0.8) << label->text();
            EXPECT_THAT(label->text(), Not(testing::AnyOf(HasSubstr("<"), HasSubstr("["))));
        }
        window->dispose();
    };
    for (int id = 2; id <= 9; ++id)
        expectFit(make<CmpShopkeeperTutorial>(static_cast<ShopkeeperTutorialType>(id), nullptr), 3);
    for (int id = 10; id <= 47; ++id)
        if (id != 31 && (id < 39 || id > 41))
            expectFit(make<CmpMortlinTutorial>(static_cast<MortlinTutorialType>(id), nullptr), 3);
    for (int id = 1; id <= 11; ++id)
        expectFit(make<PopupReward>(std::make_shared<PopupDataReward>(static_cast<RewardType>(id), 1, 4, 1)), 2);
    // Quests have the tightest limit, a single line, and both the story and the endless tables are
    // covered.
    for (const QuestTable* table : {&game.save().StoryDifficultyData.at(1).QuestData, &game.save().EndlessQuestData})
        for (const auto& [id, quest] : *table)
            expectFit(make<CmpQuest>(0, quest), 1);
}

} // namespace
} // namespace runevale
