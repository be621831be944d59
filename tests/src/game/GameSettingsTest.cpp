/*
 * Checks which rules a story battle takes from its stage and the chosen star, and that a retry
 * works them out again from the current save. A test edits the stage definition, starts story
 * mode, changes something and then retries or reports progress.
 */
#include "tests/src/GameDataFixture.h"

namespace runevale {
namespace {

class BattleSettings : public GameDataFixture {
protected:
    void limit(const std::string& stat, int allowance) {
        stage.ChallengeGameStatName = stat;
        stage.ChallengeAllowedValue = allowance;
        // The name has to be in the stage first, since this call gets no argument to look up.
        stage.setGameStat();
        settings().setStoryMode(stage, StageStarType::CHALLENGE);
    }

    DefStage& stage = data().mStageDefs.at(1);
};

TEST_F(BattleSettings, ARetrySeesANewlyOpenedPotionShopButNotThroughAChallengesBan) {
    stage.ChallengeDisableConsumables = stage.ChallengeDisableSwapping = true;
    for (const StageStarType star : {StageStarType::FINISH_STAGE, StageStarType::CHALLENGE}) {
        slot().ConsumableStoreLocked = true;
        settings().setStoryMode(stage, star);
        EXPECT_FALSE(settings().AllowConsumables);

        // The shop opens between the battle and its retry. The finish star then allows
        // consumables, while the challenge's ban still holds.
        slot().ConsumableStoreLocked = false;
        settings().resetOnRetry();
        const bool isFinish = star == StageStarType::FINISH_STAGE;
        EXPECT_EQ(settings().AllowConsumables, isFinish);
        EXPECT_EQ(settings().AllowSpells, isFinish);
        EXPECT_EQ(settings().HasScoring, isFinish);
    }
}

TEST_F(BattleSettings, TheShopkeeperWaitsOnlyUntilTheFinishStarIsWon) {
    stage.SpecialUnlocks = "BOOK_SHOP_TIER_1";
    settings().setStoryMode(stage, StageStarType::TIME_LIMIT);
    EXPECT_FALSE(settings().HasShopkeeper);
    settings().setStoryMode(stage, StageStarType::FINISH_STAGE);
    EXPECT_EQ(settings().StageShopkeeperType, ShopkeeperType::BOOKS);

    // Winning the star after the battle was set up has to show on the retry, which drops the
    // shopkeeper.
    stage.stageData().StarFinishedStageEarned = true;
    settings().resetOnRetry();
    EXPECT_FALSE(settings().HasShopkeeper);
}

TEST_F(BattleSettings, AChallengeCountsItsOwnStatisticAndWordsOnlyAgainstEnemies) {
    limit("WORDS_PLAYED", 1);
    settings().updateStoryChallengeProgress(GameStatType::WORDS_PLAYED, 1);
    // Reaching the limit is enough to exceed it, as the crystals show below, so false here means
    // that the word was not counted.
    EXPECT_FALSE(settings().ChallengeRestrictedValueExceeded);

    limit("CRYSTALS_USED", 3);
    settings().updateStoryChallengeProgress(GameStatType::HP_HEALED, 9);
    settings().updateStoryChallengeProgress(GameStatType::CRYSTALS_USED, 2);
    EXPECT_FALSE(settings().ChallengeRestrictedValueExceeded);
    // 2 and 1 use up the allowance of 3; the 9 healed points belong to another statistic and take
    // nothing from it.
    settings().updateStoryChallengeProgress(GameStatType::CRYSTALS_USED, 1);
    EXPECT_TRUE(settings().ChallengeRestrictedValueExceeded);

    settings().resetOnRetry();
    EXPECT_EQ(settings().StageChallengeRemainingValue, 3);
    EXPECT_FALSE(settings().ChallengeRestrictedValueExceeded);
}

} // namespace
} // namespace runevale
