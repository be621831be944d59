// The part of SceneGame that collects what a battle earns and banks it at the end.

#include "game/scenes/game/SceneGame.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "analytics/flox/FloxLog.h"
#include "engine/controls/ScreenNavigator.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/states/StateMachine.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleManager.h"
#include "game/scenes/game/BattleRecords.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

#include <limits>

namespace runevale {
namespace {

/// The boss whose defeat has a text of its own, and the difficulty that it belongs to.
constexpr int SECOND_BOSS_DEF_ID = 2;
constexpr int SECOND_BOSS_DIFFICULTY = 1;

} // namespace

// With 200 XP and a bonus of 15 the enemy yields 200 + 200 * 15 * 0.01 = 230. Fractions are kept
// in the running sum, which is paid out only at the end.
void SceneGame::giveRewardsEnemyDeath(const DefEnemy& enemyDef) {
    double bookXp = enemyDef.bookXp();
    if (const int bonus = Globals::PlayerInstance->StatIncreaseBookXpPercent; bonus > 0)
        bookXp += bookXp * bonus * 0.01;
    mBookXpEarned += bookXp;

    if (mGameMode != GameModeType::STORY || enemyDef.Type != EnemyType::BOSS)
        return;
    // BossDefeated must still hold its value from before this victory, or a first win would pass
    // for a repeat. The second boss's text is therefore considered only on a difficulty whose boss
    // had already fallen.
    if (!activeSave().StoryDifficultyData.at(mDifficulty).BossDefeated)
        mUnlockNextDifficulty = true;
    else if (mDifficulty == SECOND_BOSS_DIFFICULTY && enemyDef.DefId == SECOND_BOSS_DEF_ID &&
             !activeSave().flagIsSet(FlagType::SHOWED_AREA_1_BOSS_2_POPUP))
        mShowSecondBossPopup = true;
}

void SceneGame::addScore(int points) {
    // Past the largest int the score wraps round to negative numbers, where a plain signed
    // addition would be undefined.
    mScore = wrappingAdd(mScore, points);
    mGameHud->playerHud()->updateScoreLabel(mScore, points);
}

int SceneGame::gemsEarnedGemSack() const {
    // Rounded only when read: three shares of 0.4 make 1.2 and count as 1, where rounding each
    // would give 0.
    return toInt(roundHalfUp(mGemsEarnedGemSack));
}

void SceneGame::difficultyCompleted() {
    if (!Constants::LOG_ANALYTICS || mGameMode == GameModeType::STORY)
        return;
    const auto log = mGameMode == GameModeType::ARENA ? FloxLog::logCustomArenaDifficultyComplete
                                                      : FloxLog::logCustomEndlessDifficultyComplete;
    // Logs the current mDifficulty, so it has to be called before incrementDifficulty. The length
    // runs from the start of the battle, not of this difficulty.
    log(mDifficulty, toInt(mActualGameLengthS), activeSave().StatsData.readValue(GameStatType::UPGRADES_PURCHASED));
}

// At the maximum neither counter moves, which keeps the scene and the obstacle manager in step.
void SceneGame::incrementDifficulty() {
    if (mDifficulty >= Constants::MAX_DIFFICULTY_AVAILABLE)
        return;
    ++mDifficulty;
    mGameLocation->obstacleManagerInstance()->incrementDifficulty();
}

void SceneGame::gameOver() {
    // Set before the settlement, so that changeState is refused from here on.
    mGameOver = true;
    Globals::CurrentGameSettings->Score = mScore;
    BattleRecords::recordPersonalBests(mGameMode, Stats, mScore, toInt(mActualGameLengthS));
    giveEndOfBattleRewards();
    Globals::PlayerData->updateStatsAfterBattle(actualPlayTimeSeconds());
    mLayers.hideBoardAndHud();
}

// Reached from gameOver and again from gameOverProcessing; the flag lets only the first call pay.
// A battle abandoned midway is paid by the second.
void SceneGame::giveEndOfBattleRewards() {
    // Until the battle is built, the hero still holds the gems of the one before, which have been banked.
    if (std::exchange(mAwardsGiven, true) || !mStateMachine)
        return;
    if (mGameMode == GameModeType::STORY)
        activeSave().StoryDifficultyData.at(mDifficulty).NumEnemiesKilled +=
            Stats.readValue(GameStatType::ENEMIES_KILLED);
    Globals::PlayerData->awardGems(Globals::PlayerInstance->Gems);
    if (const int starGems = Globals::CurrentGameSettings->StoryGemsEarnedFromStar; starGems > 0)
        Globals::PlayerData->awardGems(starGems);
}

void SceneGame::showGameOverScreens() {
    mNavigator->showScreen(GAME_OVER);
}

// An endless time step runs out whatever countdown the state still has, in one update. GAME_OVER
// also implies that the state machine exists.
void SceneGame::settleDecidedBattle() {
    if (currentStateId() == StateType::GAME_OVER && !isDisposed())
        mStateMachine->update(std::numeric_limits<double>::infinity());
}

void SceneGame::gameOverProcessing() {
    if (std::exchange(mProcessed, true))
        return;
    // Settling comes first, as it may run gameOver and pay the rewards there; the next call then
    // does nothing.
    settleDecidedBattle();
    giveEndOfBattleRewards();

    PlayerDataManager& profile = *Globals::PlayerData;
    // Once the popup has granted the XP the flag is down, and paying here would grant it twice.
    if (mBookXpOwed)
        profile.awardBookXp(mBookXpEarned);
    BattleRecords::recordPlayTime(mGameMode, actualPlayTimeSeconds());
    // Keeps the better value: against a best of 40, 35 changes nothing and 52 replaces it.
    profile.modifyStatIfLarger(GameStatType::MOST_ENEMIES_KILLED_ONE_GAME,
                               Stats.readValue(GameStatType::ENEMIES_KILLED));
    profile.modifyStatIfLarger(GameStatType::MOST_OBSTACLES_PASSED_ONE_GAME,
                               Stats.readValue(GameStatType::OBSTACLES_PASSED));
    if (Constants::LOG_ANALYTICS)
        BattleRecords::logTotals(Stats, actualPlayTimeSeconds(), toInt(mActualGameLengthS), toInt(mBookXpEarned));
    // Comes after the statistics are written, so that the check sees this battle's as well.
    profile.checkPremiumStoreItemUnlocks();
}

} // namespace runevale
