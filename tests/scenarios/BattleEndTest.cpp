/*
 * Plays battles to their end through a driver object and checks what the player takes away: stars,
 * gems, unlocks, statistics, records, leaderboard scores and popups. In most tests a short
 * timeline string such as "E1,G" sets up an enemy and a gem sack, then smite or fall decides the
 * fight and playToResults carries it to the results. The running battle, the hero and the save are
 * shared state, so figures that belong to one battle are read before the next one starts. Where a
 * result must outlive the session, quitAndRestart comes between playing and checking.
 */
#include "Constants.h"
#include "Localize.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/PopupManager.h"
#include "game/location/BattleDropMgr.h"
#include "game/location/GameLocation.h"
#include "game/states/StageUnlocks.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/popups/PopupComic.h"
#include "game/ui/popups/PopupReward.h"
#include "tests/support/game/BattleGame.h"
#include "tests/support/game/FakeServices.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using enum StageStarType;

// The parameter is the star the stage is played for, so each TEST_P body below runs once per star
// type.
class EachStar : public testing::TestWithParam<StageStarType> {};

// Wins the same stage twice for the same star. The loop value is the bonus expected on top of the
// collected gems: the full reward in the first pass, nothing in the second.
TEST_P(EachStar, PaysForTheFirstWinOnlyAndIsSaved) {
    BattleGame game;
    const StageStarType star = GetParam();
    const int starGems = game.stageDef(1).getGemsRewarded(star);
    // With a reward of zero both passes would expect the same sum, and the first-win rule would go
    // untested.
    ASSERT_GT(starGems, 0);

    for (const int expectedStarGems : {starGems, 0}) {
        const int gemsBefore = game.save().Gems;
        // The timeline has one enemy and one sack, so the two blows that follow finish it.
        game.walk("E1,G", star);
        game.smite();
        game.smite();
        game.waitFor("the end", [&] { return game.battle().isGameOver(); });

        EXPECT_GT(game.battle().gemsEarnedGemSack(), 0);
        // The hero's own gems cover this battle only: what the kills dropped plus the sack. The
        // star bonus goes to the save alone. With 100 gems saved, 30 collected and a star worth
        // 50, the first pass expects 180 and a second with the same haul 210.
        EXPECT_EQ(game.hero().Gems, game.battle().Stats.readValue(GameStatType::GEMS_EARNED_FROM_ENEMY_KILLS) +
                                        game.battle().gemsEarnedGemSack());
        EXPECT_EQ(game.save().Gems, gemsBefore + game.hero().Gems + expectedStarGems);
        game.playToResults();
    }

    const int gems = game.save().Gems;
    game.quitAndRestart();
    // Looked up after the restart, so that the checks below see progress that went through the
    // save.
    DataStage& progress = game.stageDef(1).stageData();
    EXPECT_EQ(game.save().Gems, gems);
    EXPECT_TRUE(progress.starEarned(star));
    EXPECT_EQ(progress.starsEarned(), 1);
    EXPECT_EQ(progress.numTimesCompleted(star), 2);
    // Two wins but one attempt: the winning try itself counts, and replays after it no longer do.
    EXPECT_EQ(progress.numAttemptsBeforeCompleting(star), 1);
    EXPECT_EQ(game.stat(star == PLATINUM ? GameStatType::PLATINUM_STARS_EARNED : GameStatType::STARS_EARNED), 1);
    // Only the plain finish opens the next stage and records a high score, and only the timed star
    // records a best time. Without one the field holds NO_BEST_TIME, so it must be compared with
    // that value.
    EXPECT_EQ(game.stageDef(2).stageData().IsUnlocked, star == FINISH_STAGE);
    EXPECT_EQ(progress.HighScore > 0, star == FINISH_STAGE);
    EXPECT_EQ(progress.BestTimeS != DataStage::NO_BEST_TIME, star == TIME_LIMIT);
}

// The first enemy is killed so that there are gems to keep, and the hero then falls to the second,
// before the sack. The save must equal the hero's gems exactly, which also rules out a star bonus.
TEST_P(EachStar, IsLostWithTheHeroButHisGemsAreKept) {
    BattleGame game(Edition::Touch);
    const StageStarType star = GetParam();
    game.walk("E1,E1,G", star);
    game.smite();
    game.fall();
    game.waitFor("the end", [&] { return game.battle().isGameOver(); });

    EXPECT_GT(game.hero().Gems, 0);
    EXPECT_EQ(game.save().Gems, game.hero().Gems);
    EXPECT_EQ(game.stat(GameStatType::NUM_TIMES_DIED_FROM_TILES), 1);
    EXPECT_EQ(game.showsText(Localize("stage_challenge_failed")), star == CHALLENGE);
    EXPECT_EQ(game.showsText(Localize("stage_platinum_star_failed")), star == PLATINUM);
    // Holds for the timed star too: that battle is lost by the fall, not by the clock.
    EXPECT_FALSE(game.showsText(Localize("stage_time_limit_failed")));
    game.playToResults();
    EXPECT_EQ(game.stageDef(1).stageData().starsEarned(), 0);
    EXPECT_FALSE(game.stageDef(2).stageData().IsUnlocked);
}

INSTANTIATE_TEST_SUITE_P(Battle, EachStar, testing::Values(FINISH_STAGE, TIME_LIMIT, CHALLENGE, PLATINUM));

// No timeline, blow or word is given here, so playToResults alone has to get through the stage as
// it is defined, in both editions.
TEST(Battle, ANewPlayerGetsThroughTheFirstStageWithItsHints) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        GameDriver game{edition};
        game.startStage(1);
        game.playToResults();
        EXPECT_TRUE(BattleGame::stageDef(1).stageData().StarFinishedStageEarned);
        EXPECT_EQ(game.stat(GameStatType::ENEMIES_KILLED), 2);
    }
}

TEST(Battle, SpikeTileHurtsTheHero) {
    BattleGame game;
    game.startStage(1);
    game.waitForTurn();
    // Letters fill the board row by row, five to a row, and the map gives every tile with that
    // letter a background. Only one T is on this board, so CAT uses exactly one spike.
    game.setBoard("CATSE ROUND LIMPB", {{'T', TileBgType::SPIKE}});
    const double before = game.hero().CurHp;

    game.playWord("CAT");

    // One spike costs 20, and the enemy's answer to the word comes on top.
    EXPECT_EQ(game.hero().CurHp, before - 20 - game.lastEnemyDamage());
}

TEST(Battle, TheClockStartsAtTheFirstEnemyStandsStillInAPauseAndEndsTheBattle) {
    BattleGame game;
    // Set before walk, so that the battle starts with the short limit.
    game.stageDef(1).TimeLimitS = 4;
    game.walk("E1,G", TIME_LIMIT);
    game.waitForTurn();
    game.tap(CurrentBattle::hud().pauseButton());
    // Ten seconds are more than the whole limit of 4, so a clock that ran on during the pause
    // would have ended the battle here.
    game.advance(10);
    EXPECT_EQ(game.battle().timeRemainingS(), 4);

    game.tapToken("button_resume");
    // Goes 0.2 seconds past the limit, as the full 4 seconds are still left when play resumes.
    game.advance(4.2);
    EXPECT_TRUE(game.showsText(Localize("stage_time_limit_failed")));
    EXPECT_THAT(game.soundsPlayed(), testing::IsSupersetOf({"clock_tick_1", "clock_tick_2"}));
    EXPECT_FALSE(game.stageDef(1).stageData().StarTimeLimitEarned);
}

TEST(Battle, APauseDuringTheWalkInCostsNoTime) {
    enum class WalkIn { Straight, Paused, SwitchedAway };
    std::optional<int> straightPlayTime;
    // Straight has to come first: its play time is the yardstick for the two interrupted runs.
    for (const WalkIn walkIn : {WalkIn::Straight, WalkIn::Paused, WalkIn::SwitchedAway}) {
        SCOPED_TRACE(static_cast<int>(walkIn));
        BattleGame game;
        game.stageDef(1).TimeLimitS = 3;
        game.walk("E1,G", TIME_LIMIT);
        // Makes sure the interruption really falls into the walk, before the clock has a reason to
        // run.
        ASSERT_FALSE(CurrentBattle::location().EncounteredFirstObstacle);
        if (walkIn == WalkIn::Paused)
            game.tap(CurrentBattle::hud().pauseButton());
        if (walkIn == WalkIn::SwitchedAway) {
            // Losing the focus must open the pause by itself, since the resume button is tapped
            // afterwards without the pause button having been used.
            runtime().setActive(false);
            runtime().setActive(true);
        }
        if (walkIn != WalkIn::Straight) {
            game.advance(1);
            game.tapToken("button_resume");
        }

        game.waitForTurn();
        // At most 1.8 of the 3 seconds are left after this wait. The remaining time is expected to
        // read 1, which makes the recorded best time 3 - 1 = 2.
        game.advance(1.2);
        game.smite();
        const int shownLeft = game.battle().timeRemainingS();
        EXPECT_EQ(shownLeft, 1);
        game.playToResults();

        const DataStage& progress = game.stageDef(1).stageData();
        EXPECT_TRUE(progress.StarTimeLimitEarned);
        EXPECT_EQ(progress.BestTimeS, 3 - shownLeft);
        // Taken before the restart, while the finished battle can still be asked. The saved
        // statistic must then match it, as this game has played no other battle.
        const int playTime = game.battle().actualPlayTimeSeconds();
        game.quitAndRestart();
        EXPECT_EQ(game.stat(GameStatType::STORY_MODE_PLAY_TIME_SECONDS), playTime);
        if (straightPlayTime)
            EXPECT_EQ(playTime, *straightPlayTime);
        else
            straightPlayTime = playTime;
    }
}

TEST(Battle, AKillingBlowUnderWayOutlastsTheClock) {
    BattleGame game;
    game.stageDef(1).TimeLimitS = 3;
    game.walk("E1,G", TIME_LIMIT);
    game.waitForTurn();
    // Leaves 0.4 seconds when the blow starts. The clock reads 0 once it has landed, yet the star
    // must still be earned.
    game.advance(2.6);
    game.smite();
    EXPECT_EQ(game.battle().timeRemainingS(), 0);

    game.playToResults();
    EXPECT_TRUE(game.stageDef(1).stageData().StarTimeLimitEarned);
}

TEST(Battle, TheLastOfAChallengesAllowanceMayOnlyGoToTheLastEnemy) {
    for (const bool lastEnemy : {true, false}) {
        BattleGame game;
        game.stageDef(1).ChallengeAllowedValue = 1;
        // The single blow uses up the allowance of 1. With "E1,G" it fells the only enemy and the
        // star is earned, the sack needing no allowance. With "E1,E1,G" an enemy is left over and
        // the star is lost.
        game.walk(lastEnemy ? "E1,G" : "E1,E1,G", CHALLENGE);
        game.smite();
        game.playToResults();
        EXPECT_EQ(game.stageDef(1).stageData().StarChallengeEarned, lastEnemy);
    }
}

TEST(Battle, TheFirstBossUnlocksExpertModeAndShowsItsComicFirst) {
    BattleGame game;
    game.startStage(Constants::STAGE_TO_UNLOCK_EXPERT_MODE);
    game.smite();
    game.smite();
    // Waits for any popup, not for the comic, so that another one shown first makes the next check
    // fail.
    game.waitFor("a popup", [&] { return game.popup(); });
    EXPECT_TRUE(game.popup<PopupComic>());

    game.playUntil([&] { return game.showsText(Localize("boss_defeated")); }, 30);
    EXPECT_TRUE(Globals::PlayerData->expertModeAllowed());
    EXPECT_TRUE(game.save().StoryDifficultyData.at(1).BossDefeated);
}

TEST(Battle, RecordsAndStarsReachTheLeaderboardsOnlyWhenTheyAreNew) {
    const FakeServices fakes;
    // The fakes are declared before the game because the configure callback refers to them, and
    // they are destroyed after it.
    BattleGame game({.edition = Edition::Touch, .device = iosDevice(), .configure = [&] { fakes.install(); }});
    std::map<std::string, int>& scores = fakes.leaderboards->scores;
    for (const int wins : {1, 2}) {
        // Emptied for each win, so a key found below was sent by this battle. The second win
        // repeats the star and brings no longer word, so only the monster total is sent again.
        scores.clear();
        game.walk("E1,G");
        game.smite();
        game.smite();
        game.playToResults();
        EXPECT_EQ(scores["example.runevale.totalmonstersdefeated"], wins);
        EXPECT_EQ(scores.contains("example.runevale.totalstarsearned"), wins == 1);
        EXPECT_EQ(scores.contains("example.runevale.longestword"), wins == 1);
        EXPECT_FALSE(scores.contains("example.runevale.totalchestsopened"));
    }
}

TEST(Battle, UnlockTextsOpenEachThingOnce) {
    BattleGame game;
    const GameSave& save = game.save();
    struct Case {
        const char* text;
        int popups;
        int upgradeTier;
    };
    // The rows build on one another and their order matters. Each tier is the one stored after
    // that row, so "UPGRADE_SHOP_TIER_x" keeps the 1 of the row before, and the repeated tier 2
    // queues no second popup.
    const Case cases[] = {{"", 0, 0},
                          {"0", 0, 0},
                          {"UPGRADE_SHOP_TIER", 0, 0},
                          {"UPGRADE_SHOP_TIER_1", 1, 1},
                          {"UPGRADE_SHOP_TIER_x", 0, 1},
                          {"UPGRADE_SHOP_TIER_2", 1, 2},
                          {"UPGRADE_SHOP_TIER_2", 0, 2},
                          {"UPGRADE_SHOP_TIER_9", 0, 9},
                          {"BOOK_SHOP_TIER_1", 1, 9},
                          {"BOOK_SLOT", 1, 9},
                          {"UNLOCK_CRYSTALS", 1, 9}};
    for (const Case& unlock : cases) {
        SCOPED_TRACE(unlock.text);
        // The queue is not emptied between rows, so only its growth is compared.
        const int queued = PopupManager::getInstance().queueLength();
        StageUnlocks::apply(unlock.text);
        EXPECT_EQ(PopupManager::getInstance().queueLength() - queued, unlock.popups);
        EXPECT_EQ(save.UpgradesStoreMaxUpgradeTier, unlock.upgradeTier);
        EXPECT_EQ(save.StoreLocked, unlock.upgradeTier == 0);
    }
    EXPECT_FALSE(save.BookStoreLocked);
    EXPECT_TRUE(save.SpecialStoreLocked);
    EXPECT_TRUE(save.CrystalsUnlocked);
    // Tier 9 raised the stored maximum, but upgrades above tier 2 stay locked: a text opens its
    // own tier, not those skipped on the way.
    for (const auto& [id, upgrade] : save.UpgradeData)
        EXPECT_EQ(upgrade.IsUnlocked, upgrade.upgradeDef().UpgradeTier <= 2) << id;
}

TEST(Battle, ASpillIsPaidInTheFewestCoinsButNeverInOneBigOne) {
    BattleGame game;
    game.walk("E1,G");
    game.waitForTurn();
    BattleDropMgr& drops = *CurrentBattle::location().battleDropManager();
    // The coins are worth 1, 5, 10, 25 and 100.
    for (const auto& [gems, coins] : {std::pair{0, 0}, {1, 1}, {5, 5}, {25, 7}, {141, 5}}) {
        // The coins stay on the ground from case to case, so the difference is counted. 5 comes as
        // five 1s, 25 as two 10s and five 1s, and 141 as 100 + 25 + 10 + 5 + 1.
        const int before = drops.numActiveDrops();
        drops.createNewDrop(BattleDropType::GEMS, gems);
        EXPECT_EQ(drops.numActiveDrops() - before, coins) << gems;
    }
    game.smite();
    game.playToResults();
    // 1 + 5 + 25 + 141 = 172: every spilled coin is credited in the end, together with the enemy's
    // own gems.
    EXPECT_EQ(game.stat(GameStatType::GEMS_EARNED_FROM_ENEMY_KILLS), 172 + Globals::GameData->getEnemyDef(1).gems());
}

TEST(Battle, AnEndlessRunGoesOnPastItsSackAndKeepsItsRecords) {
    BattleGame game({.configure = [] { Constants::ENDLESS_MODE_ENABLED = true; }});
    DefStoryDifficulty& difficulty = Globals::GameData->mStoryDifficultyDefs.at(1);
    // The text has no effect until parseTimelines has read it, and both steps must come before
    // startGame.
    difficulty.TimelineStringEndless = "E1,G";
    difficulty.parseTimelines();
    game.settings().setEndlessMode(false);
    Globals::startGame();
    game.waitUntilLoaded();

    game.smite();
    game.smite();
    const int score = game.battle().score();
    // The sack would end a normal stage. That a word can still be played and scores shows that the
    // run goes on.
    game.dealAndPlay("CAT");
    EXPECT_GT(game.battle().score(), score);
    game.fall();
    game.playToResults();

    EXPECT_GT(game.battle().gemsEarnedGemSack(), 0);
    // The timeline holds one enemy, so a count of 2 means that it was begun again after the sack.
    EXPECT_EQ(game.save().EndlessData.MostMonstersDefeated, 2);
    EXPECT_EQ(game.stat(GameStatType::HIGH_SCORE_ENDLESS), game.battle().score());
    EXPECT_TRUE(game.settings().NewHighScore);
}

TEST(Battle, InTheArenaEnemiesAttackWithoutWaitingForAWord) {
    BattleGame game({.configure = [] { Constants::ARENA_MODE_ENABLED = true; }});
    game.settings().setArenaMode();
    Globals::startGame();
    game.waitUntilLoaded();

    game.smite();
    game.waitForTurn();
    EXPECT_EQ(game.stat(GameStatType::ENEMIES_KILLED), 1);

    // One hit is now enough, and no word is played from here on, so only an attack that the enemy
    // starts by itself can end the battle within the 120 seconds.
    game.hero().CurHp = 1;
    game.waitFor(
        "the hero's fall", [&] { return game.battle().isGameOver(); }, 120);
    game.playToResults();
    EXPECT_EQ(game.save().ArenaData.MostMonstersDefeated, 1);
    EXPECT_EQ(game.save().Gems, game.hero().Gems);
}

} // namespace

} // namespace runevale
