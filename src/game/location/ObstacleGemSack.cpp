/*
 * Runs the gem sack's encounter, from choosing its picture to the spilling of its gems and the end
 * of the stage or round. The first startTurn after a reset fixes the largest possible spill and
 * grants one word. That word spills a share of the gems set by its base damage, then either sends
 * the story on to collecting them or raises the difficulty and removes the sack. Because the
 * object is reused, resetGemSack must come before each encounter, or startTurn would grant no new
 * word.
 */
#include "game/location/ObstacleGemSack.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/BattleDropMgr.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationAnimationManager.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

// Upgrade levels beyond the last picture keep showing it: level 0 gives gem_sack_1, and level 4 or
// higher gives gem_sack_5.
constexpr int LARGEST_PICTURE = 5;
/// It stops short of where enemies do, which leaves room for the gems to fall.
constexpr int ENGAGE_OFFSET = 75;
constexpr int ENEMIES_WORTH_OF_GEMS = 2;
constexpr double EXPERT_GEM_MULTIPLIER = 1.4;
constexpr double COLLECT_DELAY_SECONDS = 0.25;

} // namespace

ObstacleGemSack::ObstacleGemSack(SceneGame* gameScene) : ObstacleBase(gameScene, ObstacleType::GEM_SACK) {}

void ObstacleGemSack::resetGemSack() {
    mStartTurnCalled = false;
    const int levels = Globals::GameData->getUpgradeDef(UPGRADE_DEF_ID).upgradeData().NumPurchased;
    internalReset(fmt::format("gem_sack_{}", std::min(levels + 1, LARGEST_PICTURE)));
}

bool ObstacleGemSack::move(double elapsed) {
    scroll(elapsed);
    // Obstacles approach from the right, so adding the offset makes the sack arrive sooner.
    return x() <= LayoutConstants::OBSTACLE_PLAYER_ENGAGE_X + ENGAGE_OFFSET;
}

StateType ObstacleGemSack::startTurn() {
    // The exchange lets this block run once per encounter. A later call leaves mWordsRemaining
    // alone, so a spent sack is not refilled.
    if (!std::exchange(mStartTurnCalled, true)) {
        mMaxGemsPerHit = calculateMaxGems();
        mWordsRemaining = 1;
        CurrentBattle::board().darkenTiles(false);
    }
    return StateType::SPELLING_WORD;
}

// The expert multiplier applies before the hero's bonus, so the two compound. An average of 10
// gems gives 20, expert mode makes it 28, and a 25% bonus adds 7 for a total of 35.
int ObstacleGemSack::calculateMaxGems() const {
    int gems =
        Globals::GameData->getAverageEnemyGemsForDifficulty(mGameScene->currentDifficulty()) * ENEMIES_WORTH_OF_GEMS;
    if (Globals::PlayerData->ActiveGameSave->ExpertMode)
        gems = toInt(gems * EXPERT_GEM_MULTIPLIER);
    Utils::logInfo(fmt::format("ObstacleGemSack.startTurn - max gems per word: {}", gems));

    if (const int bonus = player().StatSackCurrencyDroppedIncreasePercent; bonus > 0) {
        gems += toInt(static_cast<double>(gems) * bonus * 0.01);
        Utils::logInfo(
            fmt::format("ObstacleGemSack.startTurn - player has a bonus of {}% currency, max gems per word is now: {}",
                        bonus, gems));
    }
    return gems;
}

int ObstacleGemSack::wordPlayed(double effectAmount, bool) {
    Globals::PlayerData->modifyStat(GameStatType::NUM_GEM_SACKS_ATTACKED, 1);
    if (mWordsRemaining <= 0)
        return 0;

    // The gems must drop before either finish, since both take the sack away.
    spillGems();
    --mWordsRemaining;
    if (Globals::CurrentGameSettings->GameMode == GameModeType::STORY)
        finishStoryStage();
    else
        finishRound();
    // This is the word's effect as passed in; the number of gems does not depend on it.
    return toInt(effectAmount);
}

void ObstacleGemSack::spillGems() {
    // Uses the damage before bonuses and upgrades, so a stronger hero gets no more gems for the
    // same word. The cap keeps the spill within mMaxGemsPerHit.
    const double damage = std::min(CurrentBattle::board().WordDetailsInstance().BaseDamageNoBonusesOrUpgrades,
                                   Constants::DAMAGE_FOR_MAX_CURRENCY);
    // Scales from 1 gem up to the maximum: with a maximum of 21, half the capped damage gives 1 +
    // 20 * 0.5 = 11. A word with no damage spills nothing.
    const int gems = damage > 0 ? toInt(1 + (mMaxGemsPerHit - 1) * damage / Constants::DAMAGE_FOR_MAX_CURRENCY) : 0;
    gameLocation().battleDropManager()->createNewGemDropsFromGemSack(gems);
    playSound("hit_gem_sack");
}

void ObstacleGemSack::finishStoryStage() {
    Utils::logInfo("ObstacleGemSack.wordPlayed - story mode and player just ran out of words to hit the gem sack, "
                   "starting player walking to collect all gems that were dropped");
    gameLocation().animationManager()->playEnemyDeathAnimation();
    // Only the change of state waits; the sack is already hidden when the collecting begins.
    juggler().delayCall({this, [this] { mGameScene->changeState(StateType::COLLECTING_GEM_SACK_GEMS); }},
                        COLLECT_DELAY_SECONDS);
    if (Constants::isDesktopOrWeb())
        gameHud().setObstacleDetails(nullptr);
    hide();
}

void ObstacleGemSack::finishRound() {
    Utils::logInfo("ObstacleGemSack.Update - endless or arena mode and player just ran out of words to hit the gem "
                   "sack, starting player walking to collect all gems that were dropped and continue playing");
    mGameScene->incrementDifficulty();
    gameHud().resetEnemyProgress();
    Globals::JustDefeatedGemSack = true;
    // Passes false for the rewards, as the gems have already been spilled.
    handleDeath(false);
}

} // namespace runevale
