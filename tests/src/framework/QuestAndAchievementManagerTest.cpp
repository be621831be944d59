/*
 * Follows quests from a battle's events to their reward. The tracker receives a statistic and an
 * amount, raises the matching active quests and returns whether one finished; updateQuests later
 * pays for finished quests and puts new ones in their places. Progress lives in the slot's quest
 * records, so a new tracker continues it unless the quest is limited to a single battle.
 */
#include "engine/display/Sprite.h"
#include "framework/ui/NotificationManager.h"
#include "game/GameSettings.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

using testing::ElementsAre;

class Quests : public ProfileFixture {
protected:
    Quests() {
        GameSettings& battle = *Globals::CurrentGameSettings;
        battle.GameMode = GameModeType::STORY;
        battle.Difficulty = 1;
        battle.HasQuests = true;
        // Without a theme the banners stay in their queue.
        banners().init(stage().add<Sprite>());
    }

    static NotificationManager& banners() { return NotificationManager::getInstance(); }
    static std::shared_ptr<DataQuest> quest(int id) { return story().QuestData.at(id); }

    static QuestAndAchievementManager startBattle() {
        QuestAndAchievementManager tracker(profile().ActiveGameSave);
        tracker.resetSingleGameQuests();
        tracker.createSortedQuestData();
        return tracker;
    }
};

TEST_F(Quests, FinishedOnesPayAndRotateUntilTheTableRunsOut) {
    QuestAndAchievementManager tracker = startBattle();

    EXPECT_FALSE(tracker.checkQuestProgress(GameStatType::WORDS_PLAYED, 9));
    // 9 and 16 make 25 words: quest 1 stops at its goal of 10, another quest finishes as well, and
    // quest 3 keeps all 25.
    EXPECT_TRUE(tracker.checkQuestProgress(GameStatType::WORDS_PLAYED, 16));
    EXPECT_EQ(quest(1)->CurrentValue, 10);
    EXPECT_EQ(banners().queueLength(), 2);
    // Finishing only queues the banners. The count for the difficulty waits for updateQuests.
    EXPECT_EQ(profile().numQuestsCompletedForDifficulty(1), 0);

    EXPECT_THAT(tracker.updateQuests(), ElementsAre(true, true, false));
    // Quest 4 takes the first place. No quest is left for the second, which becomes null.
    EXPECT_THAT(story().ActiveQuests, ElementsAre(quest(4), nullptr, quest(3)));
    EXPECT_EQ(slot().Gems, 50);

    tracker.checkQuestProgress(GameStatType::WORDS_PLAYED, 1);
    EXPECT_EQ(quest(4)->CurrentValue, 1);
    EXPECT_EQ(quest(3)->CurrentValue, 26);
    EXPECT_THAT(tracker.updateQuests(), ElementsAre(false, false, false));
}

TEST_F(Quests, ARecordCountsOnlyAtItsGoalAndASkippedQuestNeverAgain) {
    addQuest(1, GameStatType::LONGEST_WORD, 8);
    restartWithNewData();
    QuestAndAchievementManager tracker = startBattle();
    slot().Gems = 62;
    slot().purchaseQuestCompletion(quest(2), true);

    EXPECT_FALSE(tracker.checkQuestProgress(GameStatType::WORDS_PLAYED, 20));
    // A record of 7 misses the goal of 8 and leaves the value at 0, without partial progress. The
    // later 9 is stored as 8, the goal itself.
    EXPECT_FALSE(tracker.checkQuestProgress(GameStatType::LONGEST_WORD, 7, true));
    EXPECT_EQ(quest(1)->CurrentValue, 0);
    EXPECT_TRUE(tracker.checkQuestProgress(GameStatType::LONGEST_WORD, 9, true));

    EXPECT_EQ(quest(1)->CurrentValue, 8);
    // The purchased quest and quest 1 both count, without a call to updateQuests.
    EXPECT_EQ(stat(GameStatType::QUESTS_COMPLETED), 2);
}

TEST_F(Quests, SingleGameProgressEndsWithItsBattle) {
    addQuest(1, GameStatType::WORDS_PLAYED, 10).SingleGame = true;
    restartWithNewData();
    startBattle().checkQuestProgress(GameStatType::WORDS_PLAYED, 5);

    // Only the reset of single-game quests matters here: quest 1 returns to 0 while quest 2 keeps
    // its 5.
    startBattle();

    EXPECT_EQ(quest(1)->CurrentValue, 0);
    EXPECT_EQ(quest(2)->CurrentValue, 5);
}

TEST_F(Quests, ABattleCountsOnlyForWhatWasActiveInItsMode) {
    GameSettings& battle = *Globals::CurrentGameSettings;
    battle.Difficulty = 1;
    for (const GameModeType mode : {GameModeType::STORY, GameModeType::ENDLESS, GameModeType::ARENA}) {
        battle.GameMode = mode;
        battle.HasQuests = mode != GameModeType::ARENA;
        profile().updateStatsBeforeBattle();
        profile().updateStatsAfterBattle(30);
    }

    const auto activity = [](const auto& state) { return std::pair(state.NumGamesActive, state.SecondsActive); };
    EXPECT_EQ(activity(*story().QuestData.at(1)), std::pair(1, 30));
    EXPECT_EQ(activity(*story().QuestData.at(4)), std::pair(0, 0));
    // Three battles of 30 seconds are played, but only the story one counts here, although ENDLESS
    // has quests switched on too. The achievement counts all three, hence 3 and 90.
    EXPECT_EQ(activity(story()), std::pair(1, 30));
    EXPECT_EQ(activity(slot().AchievementData.at(4)), std::pair(3, 90));
}

} // namespace
} // namespace runevale
