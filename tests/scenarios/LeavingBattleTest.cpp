/*
 * Plays a battle into a chosen state, leaves it by some route, and compares the save with what the
 * hero had earned. `playInto` scripts the stage and plays until the state comes up, `submit` casts
 * one fixed word on a known board, and `answerPause` goes through the pause popup and its
 * confirmation. Earnings are read before the battle is left and checked after the quit or restart.
 * The later tests cover single cases: a refused pause, a resumed defeat, a half-loaded next battle
 * and book experience.
 */
#include "Constants.h"
#include "LayoutConstants.h"
#include "engine/controls/Button.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/location/GameLocation.h"
#include "game/states/StateTreasureChestMiniGame.h"
#include "game/ui/battle/CmpBattleSidePanels.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/popups/PopupAwardBookXp.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/widgets/CmpResolutionChoice.h"
#include "tests/support/game/BattleGame.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using enum StateType;

enum class Exit { Quit, Retry, Background, CloseWindow };

// The fifteen letters on the board are all different, so spelling CAT can pick just one T, the one
// with the given background. The low damage multiplier helps the enemy outlast the word, which
// callers need when they wait for its turn.
void submit(BattleGame& game, TileBgType background) {
    game.waitForTurn();
    game.hero().StatDamageMultiplier = 0.1;
    game.setBoard("CATSE ROUND LIMPB", {{'T', background}});
    game.spellWord("CAT");
    game.submitWord();
}

/// Plays the second stage, whose first finish opens the shop, until the battle is in `state` with gems in hand.
void playInto(BattleGame& game, StateType state) {
    // These two flags choose a timeline in which the wanted state can occur at all. SHOPKEEPER
    // belongs to the ending states because the shop opens when the stage is finished for the first
    // time.
    const bool needsChest =
        state == TREASURE_CHEST_MINIGAME || state == TREASURE_CHEST_OPENING || state == TREASURE_CHEST_DYING;
    const bool needsEnd =
        state == SHOPKEEPER || state == COLLECTING_GEM_SACK_GEMS || state == GAME_OVER || state == NULL_STATE;
    // With "E1,E1,G" a second enemy is left after the first is struck down, so word and turn
    // states can still follow. With "E1,G" the same blow leads to the end of the stage.
    game.setTimeline(2, needsChest ? "E1,$,E1,G" : state == MERCHANT ? "E1,M,E1,G" : needsEnd ? "E1,G" : "E1,E1,G");
    game.startStage(2, state == COLLECTING_GEM_SACK_GEMS ? StageStarType::TIME_LIMIT : StageStarType::FINISH_STAGE);
    // The entrance is over before a blow could be struck, so this case returns early and is handed
    // its gems directly. Without them the check for gems above zero would fail.
    if (state == PLAYER_ENTRANCE)
        return game.hero().awardGems(7);
    game.smite();

    if (state == PLAYER_DEATH) {
        game.fall();
    } else if (state == TREASURE_CHEST_DYING) {
        // With a single guess allowed, one wrong letter is enough to lose the chest.
        game.hero().StatNumTreasureGuesses = 1;
        game.waitForState(TREASURE_CHEST_MINIGAME);
        // Reads the answer in order to miss it: Q is guessed unless the word contains one, and
        // then X. For QUEEN the guess is X, for HOUSE it is Q.
        const std::string word = dynamic_cast<StateTreasureChestMiniGame&>(*game.battle().currentState()).guessWord();
        game.guessLetter(word.find('Q') == std::string::npos ? 'Q' : 'X');
    } else if (state == SPELLING_WORD) {
        game.waitForTurn();
    } else if (state == PLAYER_ATTACK || state == PLAYER_TAKE_WORD_DAMAGE || state == REPLACE_TILES ||
               state == ENEMY_ACT) {
        submit(game, TileBgType::SPIKE);
    }
    game.playUntil([&] { return game.state() == state; }, 30);
}

// Works only where the pause button responds, so won battles must not come through here. Quitting
// and retrying both ask for confirmation, and the pauses between taps give each popup time to
// appear.
void answerPause(BattleGame& game, const char* buttonToken) {
    game.tap(CurrentBattle::hud().pauseButton());
    game.advance(0.4);
    game.tapToken(buttonToken);
    game.advance(0.4);
    game.tapToken("button_yes");
    game.waitUntilLoaded();
}

class LeavingBattle : public testing::TestWithParam<StateType> {};

// Runs all four exits from the given state, each in a new game, so that nothing saved by one exit
// can help the next.
TEST_P(LeavingBattle, LosesNothingEarned) {
    const StateType state = GetParam();
    const bool isWon = state == GAME_OVER || state == NULL_STATE;
    for (const Exit exit : {Exit::Quit, Exit::Retry, Exit::Background, Exit::CloseWindow}) {
        SCOPED_TRACE(static_cast<int>(exit));
        // The pause button is refused once the battle is won, which leaves no way to the quit and
        // retry buttons.
        if (isWon && (exit == Exit::Quit || exit == Exit::Retry))
            continue;
        BattleGame game;
        // The star's gems are not yet in the hero's purse when a won battle is left, so they are
        // added to the expected sum. A hero holding 12 with a star worth 5 must find 17 in the
        // save.
        const int starGems = isWon ? game.stageDef(2).Star1Gems : 0;
        playInto(game, state);
        ASSERT_EQ(game.state(), state);
        const int gems = game.hero().Gems + starGems;
        // With nothing in hand, a lost purse would go unnoticed.
        ASSERT_GT(gems, 0);

        if (exit == Exit::Quit || exit == Exit::Retry) {
            answerPause(game, exit == Exit::Quit ? "button_quit" : "button_retry");
            // Whatever the old battle left on the global clock has its turn.
            game.advance(2);
            EXPECT_EQ(Globals::CurrentlyInBattle, exit == Exit::Retry);
            EXPECT_FALSE(Globals::DisableKeys);
        } else if (exit == Exit::Background) {
            runtime().setActive(false);
            // Losing the foreground brings up the pause popup by itself, except after a win.
            EXPECT_EQ(game.popup<PopupPause>() != nullptr, !isWon);
            isWon ? game.restart() : game.quitAndRestart();
        } else {
            game.quitAndRestart();
        }

        // While he walks, the hero can pick up another coin before the pause button has been let go.
        if (state == COLLECTING_GEM_SACK_GEMS)
            EXPECT_GE(game.save().Gems, gems);
        else
            EXPECT_EQ(game.save().Gems, gems);
        // Star and shop go together: the win that earns the star also unlocks the store. A battle
        // left in SHOPKEEPER counts as unfinished here, so it has no star and the store stays
        // locked.
        EXPECT_EQ(game.stageDef(2).stageData().StarFinishedStageEarned, isWon);
        EXPECT_EQ(game.save().StoreLocked, !isWon);
    }
}

// ENEMY_DEATH is missing because it is left in the call that enters it.
INSTANTIATE_TEST_SUITE_P(InState, LeavingBattle,
                         testing::Values(ENEMY_ACT, MERCHANT, PLAYER_ATTACK, PLAYER_DEATH, PLAYER_ENTRANCE,
                                         TREASURE_CHEST_DYING, TREASURE_CHEST_OPENING, REPLACE_TILES, GAME_OVER,
                                         SPELLING_WORD, NULL_STATE, TREASURE_CHEST_MINIGAME, COLLECTING_GEM_SACK_GEMS,
                                         PLAYER_TAKE_WORD_DAMAGE, SHOPKEEPER));

TEST(Leaving, IsRefusedDuringTheVictoryPose) {
    BattleGame game;
    playInto(game, GAME_OVER);
    game.tap(CurrentBattle::hud().pauseButton());
    game.tap(CurrentBattle::hud().helpButton());
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(game.state(), GAME_OVER);
}

TEST(Leaving, TheWindowSizesTakeThePlaceOfTheRecentWordsWithOrWithoutQuests) {
    for (const bool arena : {false, true}) {
        // Arena mode is enabled in the configuration step for both passes, although only the
        // second pass plays in it.
        BattleGame game({.configure = [] { Constants::ARENA_MODE_ENABLED = true; }});
        if (arena) {
            game.settings().setArenaMode();
            Globals::startGame();
            game.waitUntilLoaded();
        } else {
            game.startStage(1);
        }
        game.tap(CurrentBattle::hud().pauseButton());
        game.step();

        // Both rectangles are measured against the same reference, so their edges can be compared
        // directly.
        const Rect words = CurrentBattle::hud().sidePanels()->wordsPanel().boundsIn(nullptr);
        const Rect choice = game.find<CmpResolutionChoice>()->boundsIn(nullptr);
        EXPECT_GE(choice.x, words.x) << arena;
        EXPECT_GE(choice.y, words.y) << arena;
        EXPECT_LE(choice.bottom(), words.bottom()) << arena;
    }
}

// Closing the pause popup must not undo the input lock that the hero's defeat has set.
TEST(Leaving, ResumingGivesAFallenHeroNoInputBack) {
    BattleGame game;
    playInto(game, PLAYER_DEATH);
    game.tap(CurrentBattle::hud().pauseButton());
    game.tapToken("button_resume");
    game.step();
    ASSERT_EQ(game.state(), PLAYER_DEATH);
    EXPECT_TRUE(game.battle().InputLocked);
}

TEST(Leaving, ClosingTheWindowWhileTheNextBattleLoadsPaysNothingTwice) {
    BattleGame game;
    playInto(game, SPELLING_WORD);
    const int gems = game.hero().Gems;
    // There is deliberately no wait for loading here: the old battle is already over and the new
    // one not yet ready when the window closes.
    Globals::startGame();
    game.quitAndRestart();
    EXPECT_EQ(game.save().Gems, gems);
}

// The experience can be paid by the popup on the results screen or by the exit that skips it. Both
// paths must end at the same total, neither zero nor double.
TEST(Leaving, BookExperienceIsGrantedOnceWhetherOrNotItsPopupHasRun) {
    for (const bool waitForPopup : {true, false}) {
        BattleGame game;
        GameSave& save = game.save();
        save.unlockBonusBookSlot();
        save.BonusBookData.at(1).Level = 1;
        save.equipBonusBookInSlot(1, 0);
        playInto(game, GAME_OVER);
        const double earned = game.battle().bookXpEarned();
        if (waitForPopup)
            game.playToResults();
        game.quitAndRestart();
        EXPECT_EQ(game.stat(GameStatType::BOOK_XP_EARNED), earned);
    }
}

TEST(Leaving, BookExperienceThatNoBookCanLearnIsNeitherGrantedNorCounted) {
    for (const bool waitForPopup : {true, false}) {
        SCOPED_TRACE(waitForPopup);
        BattleGame game;
        GameSave& save = game.save();
        save.unlockBonusBookSlot();
        save.BonusBookData.at(1).Level = 5;
        save.equipBonusBookInSlot(1, 0);
        // Turns an active quest into one that counts book experience, before the battle begins.
        // The required 1000 is meant to keep it from completing, and `setGameStat` has to follow
        // the new name to take effect.
        const int questDefId = save.StoryDifficultyData.at(1).ActiveQuests.at(0)->QuestDefId;
        DefStoryQuest& quest = Globals::GameData->mStoryQuestDefs.at(questDefId);
        quest.ReferenceGameStatName = "BOOK_XP_EARNED";
        quest.RequiredValue = 1000;
        quest.setGameStat();
        playInto(game, GAME_OVER);
        // Shows that experience was there to be had, so the zeros below mean it was withheld.
        ASSERT_GT(game.battle().bookXpEarned(), 1);
        if (waitForPopup)
            game.playToResults();
        game.quitAndRestart();

        EXPECT_EQ(game.stat(GameStatType::BOOK_XP_EARNED), 0);
        // Goes through `game.save()` again instead of the reference taken before the restart.
        EXPECT_EQ(game.save().StoryDifficultyData.at(1).QuestData.at(questDefId)->CurrentValue, 0);
        EXPECT_EQ(game.save().BonusBookData.at(1).Xp, 0);
    }
}

TEST(Leaving, ARetriedBattleDoesNotCountItsWalkIn) {
    BattleGame game;
    game.walk("E1,G", StageStarType::TIME_LIMIT);
    game.waitForTurn();
    answerPause(game, "button_retry");
    game.waitForTurn();
    EXPECT_EQ(game.battle().actualPlayTimeSeconds(), 0);
    // The first try and the retry make two attempts, while the clock for the time limit starts
    // again from zero.
    EXPECT_EQ(game.stageDef(1).stageData().NumAttemptsBeforeCompletingStar2, 2);
}

TEST(Leaving, ABattleThatEndsUnderTheCharacterSheetStaysEnded) {
    BattleGame game;
    game.walk("E1,G");
    game.waitForTurn();
    // One hit point is little enough for the spiked tile or the enemy's answer to end the battle
    // while the sheet is open.
    game.hero().CurHp = 1;
    submit(game, TileBgType::SPIKE);
    game.tap(Point{static_cast<double>(LayoutConstants::PLAYER_START_X), LayoutConstants::LOCATION_TOP_BG_HEIGHT - 40});
    ASSERT_TRUE(game.dialog());
    game.waitForState(NULL_STATE);
    // Closing a dialog would normally hand control back to the battle, so this is the step after
    // which input, board and HUD must all stay off.
    ModalDialogManager::getInstance().closeDialog();

    EXPECT_TRUE(game.battle().InputLocked);
    EXPECT_FALSE(game.battle().getLayer(InGameRenderLayer::LAYER_TILE_BOARD)->visible());
    EXPECT_FALSE(game.battle().getLayer(InGameRenderLayer::LAYER_HUD)->visible());
}

} // namespace

} // namespace runevale
