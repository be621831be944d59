/*
 * Keeps the path supplied with obstacles, taking entries from the timeline and dressing up pooled
 * objects to match. init builds the pools and places two obstacles; update then scrolls them and
 * reports the one that reaches the hero. createNewObstacle later drops the front one, appends the
 * next and repoints Globals::CurObstacle. Enemies drawn at random depend on counters kept here:
 * the number spawned raises the allowed strength, and the number killed helps to decide which
 * difficulty the next one comes from. Both counters start again with each new difficulty.
 */
#include "game/location/ObstacleManager.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/Animation.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/location/ObstacleAnimations.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/ObstacleGemSack.h"
#include "game/location/ObstacleMerchant.h"
#include "game/location/ObstacleShopkeeper.h"
#include "game/location/ObstacleTreasureChest.h"
#include "game/location/skills/EnemySkillManager.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/battle/CmpGameHud.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

// Enemies need some definition to be constructed with; prepareEnemy replaces it before one appears
// on the path.
constexpr int STAND_BY_ENEMY_DEF_ID = 1;
constexpr int PLAIN_CHEST_DEF_ID = 1;
constexpr int UPGRADED_CHEST_DEF_ID = 2;

const DefEnemy& drawEnemy(const DefList<DefEnemy>& candidates, std::string_view errorIfNone) {
    if (candidates.empty())
        Utils::logError(errorIfNone);
    return *Utils::weightedChanceSelect(candidates);
}

// Being noreturn, it lets enemyDefFor end its default case without a value.
[[noreturn]] void raiseUnknownType(ObstacleType type) {
    Utils::logError(
        fmt::format("createNewObstacle tried to create a new obstacle of type {} but we don't know to create that!",
                    static_cast<int>(type)));
}

/// The slot's record of enemies killed in one go at this stage or difficulty; the arena keeps none.
int* killRecord(int difficulty) {
    // The pointer leads into the stored data itself, so writing through it updates the record.
    switch (settings().GameMode) {
    case GameModeType::STORY: return &settings().StageDef->stageData().MostEnemiesKilled;
    case GameModeType::ENDLESS:
        return &Globals::GameData->getStoryDifficultyDef(difficulty).storyDifficultyData().MostEnemiesKilledEndless;
    default: return nullptr;
    }
}

} // namespace

template <class Obstacle>
Obstacle& ObstacleManager::Pool<Obstacle>::next() {
    // The pool stays empty when the settings forbid its kind. The check must come first, as the
    // modulo below would otherwise divide by zero.
    if (Obstacles.empty())
        Utils::logError("The obstacle timeline holds a kind of obstacle that this battle does not allow");
    // Hands out indices 0, 1, 2, 0 and so on for a pool of three, without asking whether the
    // obstacle is still on the path. That works because at most two stand there and the front one
    // leaves before its successor is taken.
    return *Obstacles[std::exchange(NextIndex, (NextIndex + 1) % Obstacles.size())];
}

// The sack gets the normal gap only in a normal stage that allows gem sacks; without a StageDef it
// starts further out. No obstacle exists until init is called.
ObstacleManager::ObstacleManager(SceneGame* gameScene, Sprite* obstacleLayer, MeetingHandler onMeeting)
    : mGameScene(gameScene), mObstacleLayer(obstacleLayer), mOnMeeting(std::move(onMeeting)),
      mEnemySkillManager(make<EnemySkillManager>()),
      mSpawnGemSackOffScreen(!(settings().AllowGemSacks && settings().StageDef &&
                               settings().StageDef->stageType() == StageType::NORMAL)) {}

void ObstacleManager::init() {
    buildPools();
    // Must precede the first spawn, because a random enemy is drawn by mMaxEnemyStrength.
    updateEnemyStrength();
    createNewObstacle(false);
    createNewObstacle(false);
}

void ObstacleManager::onDispose() {
    Utils::logInfo("ObstacleManager.dispose() doing clean up...");
    // Cleared only if it points to this manager's own front obstacle, so that an obstacle set by
    // someone else is left alone.
    if (!mObstacles.empty() && Globals::CurObstacle == mObstacles.front())
        Globals::CurObstacle = nullptr;
    mObstacles.clear();
    // Goes through every pooled obstacle, not just those on the path. The skill manager is
    // disposed after them, since the enemies hold a reference to it.
    for (ObstacleBase* obstacle : mAllObstacles)
        obstacle->dispose();
    mTimelineManager.dispose();
    mEnemySkillManager->dispose();
}

// Each obstacle is stored twice: in its typed pool for reuse, and in mAllObstacles so that
// disposal needs no knowledge of its kind.
template <class Obstacle, class Animations, class... Args>
void ObstacleManager::fillPool(Pool<Obstacle>& pool, int size, const Animations& animations, const Args&... args) {
    while (std::ssize(pool.Obstacles) < size) {
        const Ref<Obstacle> obstacle = make<Obstacle>(mGameScene, args...);
        pool.Obstacles.push_back(obstacle);
        mAllObstacles.push_back(obstacle);
        // Builds its bars, which its first reset needs.
        obstacle->validate();
        for (const auto& [name, animation] : animations)
            obstacle->AddAnimationReference(name, animation);
    }
}

void ObstacleManager::buildPools() {
    const DefDataManager& data = *Globals::GameData;
    fillPool(mEnemies, POOL_SIZE_ENEMY, ObstacleAnimations::forEnemies(), mEnemySkillManager,
             data.getEnemyDef(STAND_BY_ENEMY_DEF_ID));
    if (settings().AllowTreasureChests)
        fillPool(mTreasureChests, POOL_SIZE_TREASURE_CHEST, ObstacleAnimations::forTreasureChests(),
                 data.getTreasureChestDef(PLAIN_CHEST_DEF_ID));
    if (settings().AllowMerchants)
        fillPool(mMerchants, POOL_SIZE_MERCHANT, ObstacleAnimations::forMerchants());
    if (settings().AllowGemSacks)
        fillPool(mGemSacks, POOL_SIZE_GEM_SACK, ObstacleAnimations::forGemSacks());
    if (settings().HasShopkeeper)
        fillPool(mShopkeepers, 1, ObstacleAnimations::forShopkeepers());
}

void ObstacleManager::update(double elapsed) {
    // The search does the moving: move scrolls an obstacle and tells whether it has arrived. The
    // search stops at the first arrival, so obstacles behind it do not move in that frame.
    const auto arrived =
        std::ranges::find_if(mObstacles, [=](ObstacleBase* obstacle) { return obstacle->move(elapsed); });
    if (arrived == mObstacles.end())
        return;

    // The handler changes the battle's state, which may change the list.
    ObstacleBase& met = **arrived;
    mOnMeeting(met);
    met.showExtras(true);
    // Scrolling leaves fractional positions; while the obstacles stand still they are put on whole
    // ones. The loop reads the list afresh, after the handler has run.
    for (ObstacleBase* obstacle : mObstacles)
        obstacle->setX(toInt(obstacle->x()));
}

void ObstacleManager::createNewObstacle(bool disposeCurrent) {
    if (disposeCurrent && !mObstacles.empty()) {
        // The obstacle is only taken off the display and stopped. Its pool keeps it alive for a
        // later turn.
        mObstacles.front()->removeFromParent();
        mObstacles.front()->stop();
        mObstacles.erase(mObstacles.begin());
        Globals::PlayerData->modifyStat(GameStatType::OBSTACLES_PASSED, 1);
    }

    if (const std::optional<ObstacleTimelineEntry> entry = mTimelineManager.getNextObstacle()) {
        Utils::logInfo(fmt::format("createNewObstacle will create a new {}", static_cast<int>(entry->ObstacleType)));
        ObstacleBase& obstacle = prepareObstacle(*entry);
        // The position is measured from the last obstacle on the path, so it has to be worked out
        // before this one joins the list.
        obstacle.setX(startXFor(obstacle));
        mObstacles.push_back(&obstacle);
        mObstacleLayer->addChild(&obstacle);
    } else {
        Utils::logInfo("ObstacleManager.createNewObstacle called but there are no more obstacles to spawn, so doing "
                       "nothing (waiting for player to pass the last obstacle)");
    }
    // Set even when nothing was spawned, so that it never keeps pointing at the obstacle just
    // dropped.
    Globals::CurObstacle = mObstacles.empty() ? nullptr : mObstacles.front();
}

ObstacleBase& ObstacleManager::prepareObstacle(const ObstacleTimelineEntry& entry) {
    switch (entry.ObstacleType) {
    case ObstacleType::TREASURE_CHEST: {
        ObstacleTreasureChest& chest = mTreasureChests.next();
        chest.resetTreasureChest(getTreasureChestDef());
        return chest;
    }
    case ObstacleType::MERCHANT: {
        ObstacleMerchant& merchant = mMerchants.next();
        merchant.resetMerchant();
        return merchant;
    }
    case ObstacleType::GEM_SACK: return prepareStageEnd();
    // Takes in all kinds of enemy; a type that is none of them ends in the error of enemyDefFor.
    default: return prepareEnemy(entry);
    }
}

ObstacleBase& ObstacleManager::prepareStageEnd() {
    // The timeline has a single entry for the end of a stage, GEM_SACK, and a shopkeeper takes the
    // sack's place where the settings have one.
    if (settings().HasShopkeeper) {
        ObstacleShopkeeper& shopkeeper = mShopkeepers.next();
        shopkeeper.resetShopkeeper(settings().StageShopkeeperType);
        return shopkeeper;
    }
    ObstacleGemSack& gemSack = mGemSacks.next();
    gemSack.resetGemSack();
    return gemSack;
}

ObstacleBase& ObstacleManager::prepareEnemy(const ObstacleTimelineEntry& entry) {
    ObstacleEnemy& enemy = mEnemies.next();
    // The definition is drawn before the count goes up, so an enemy that reaches a threshold still
    // has the old strength. With a threshold of 3, the fourth enemy is the first that may be
    // stronger.
    enemy.resetEnemy(enemyDefFor(entry));
    if (entry.ObstacleType == ObstacleType::ENEMY) {
        ++mNumEnemiesSpawned;
        updateEnemyStrength();
    } else if (entry.ObstacleType == ObstacleType::BOSS && settings().GameMode == GameModeType::ARENA) {
        // In the arena the difficulty rises when the boss is put on the path, not when it is
        // beaten.
        mGameScene->incrementDifficulty();
    }
    return enemy;
}

const DefEnemy& ObstacleManager::enemyDefFor(const ObstacleTimelineEntry& entry) {
    const DefDataManager& data = *Globals::GameData;
    const int id = entry.EnemyDefId;
    const bool isRandom = id == ObstacleTimelineEntry::NO_DEF_ID;
    const int difficulty = mGameScene->currentDifficulty();

    switch (entry.ObstacleType) {
    case ObstacleType::ENEMY: return isRandom ? getRandomEnemyDef() : data.getEnemyDef(id);
    case ObstacleType::MINIBOSS:
        return isRandom ? drawEnemy(data.getMinibossDefsForDifficulty(difficulty),
                                    "ObstacleManager.getRandomMinibossDef - could not find any valid minibosses!")
                        : data.getMinibossDef(id);
    case ObstacleType::BOSS:
        return isRandom ? drawEnemy(data.getBossDefsForDifficulty(difficulty),
                                    "ObstacleManager.getRandomBossDef - could not find any valid bosses!")
                        : data.getBossDef(id);
    // There is no random draw for this kind, so the entry must carry an ID.
    case ObstacleType::CHALLENGE_ENEMY: return data.getChallengeEnemyDef(id);
    default: raiseUnknownType(entry.ObstacleType);
    }
}

const DefEnemy& ObstacleManager::getRandomEnemyDef() {
    Utils::logInfo(fmt::format("Will choose an enemy for strength {}", mMaxEnemyStrength));
    mCandidates = Globals::GameData->getEnemyDefsForDifficultyAndStrength(difficultyOfNextEnemy(), mMaxEnemyStrength);
    // Keeps the same enemy from being drawn twice running. If it was the only candidate, the list
    // is now empty and drawEnemy raises the error.
    std::erase_if(mCandidates, [this](const DefEnemy* enemy) { return enemy->DefId == mPrevEnemyDefId; });

    const DefEnemy& drawn =
        drawEnemy(mCandidates, fmt::format("ObstacleManager.chooseRandomEnemyDefFromArray with previous enemy def ID "
                                           "of {} could not find any valid enemies!",
                                           mPrevEnemyDefId));
    // Only random normal enemies are remembered; those with a fixed ID, minibosses and bosses
    // leave this as it was.
    mPrevEnemyDefId = drawn.DefId;
    return drawn;
}

/// Outside the story the timeline runs ahead of the battle, so its difficulty applies only once this one is cleared.
int ObstacleManager::difficultyOfNextEnemy() const {
    const int current = mGameScene->currentDifficulty();
    if (settings().GameMode == GameModeType::STORY || current <= 1)
        return current;
    // For example, with the battle at difficulty 3, the timeline at 4 and 10 enemies to beat, the
    // ninth kill still gives 3 and the tenth gives 4.
    const bool cleared = mNumEnemiesKilledCurDifficulty == ObstacleTimelineManager::timelineFor(current).NumEnemies;
    return mTimelineManager.curDifficulty() - (cleared ? 0 : 1);
}

// Each threshold counts only while the strength is exactly one below the level it unlocks, so
// levels are climbed in order. One call can climb several: thresholds of 3 and 3 lead from 1 to 3
// at the third spawn. A missing threshold stops the climb there, whatever the later ones say.
void ObstacleManager::updateEnemyStrength() {
    const ObstacleTimelineData& timeline = ObstacleTimelineManager::timelineFor(mGameScene->currentDifficulty());
    int strength = 1;
    for (const int threshold :
         {timeline.EnemiesBeforeStrength2, timeline.EnemiesBeforeStrength3, timeline.EnemiesBeforeStrength4}) {
        if (mMaxEnemyStrength == strength && threshold != ObstacleTimelineData::NO_THRESHOLD &&
            mNumEnemiesSpawned >= threshold) {
            Utils::logInfo(fmt::format(
                "Spawned {} monsters at current difficulty, so incrementing max enemy strength from {} to {}",
                mNumEnemiesSpawned, strength, strength + 1));
            ++mMaxEnemyStrength;
        }
        ++strength;
    }
}

double ObstacleManager::startXFor(const ObstacleBase& obstacle) const {
    if (mObstacles.empty())
        return Constants::STAGE_WIDTH;
    const ObstacleType type = obstacle.curObstacleType();
    const bool outOfSight =
        type == ObstacleType::SHOPKEEPER || (type == ObstacleType::GEM_SACK && mSpawnGemSackOffScreen);
    // With the last obstacle at 300 and a gap of 200, the new one starts at 500, or at 700 when it
    // has to begin out of sight.
    return mObstacles.back()->x() + LayoutConstants::GAP_BETWEEN_OBSTACLES * (outOfSight ? 2 : 1);
}

void ObstacleManager::incrementNumEnemiesKilled() {
    const int kills = ++mNumEnemiesKilledCurDifficulty;
    int* record = killRecord(mGameScene->currentDifficulty());
    if (!record)
        return;
    // Compared before the record is raised, or no kill could ever count as a new one. Equalling
    // the record is not enough.
    const bool isNewRecord = kills > *record;
    *record = std::max(*record, kills);
    if (settings().AllowGemSacks)
        mGameScene->gameHud()->updateEnemyProgress(kills, isNewRecord);
}

void ObstacleManager::incrementDifficulty() {
    mNumEnemiesKilledCurDifficulty = 0;
    mNumEnemiesSpawned = 0;
    mMaxEnemyStrength = 1;
    // Thresholds come from the difficulty that the scene reports now, so the scene has to be on
    // the new one already. A threshold of 0 raises the strength right here, before anything
    // spawns.
    updateEnemyStrength();
}

const DefTreasureChest& ObstacleManager::getTreasureChestDef() const {
    return Globals::GameData->getTreasureChestDef(
        Globals::PlayerData->useUpgradedTreasureChests() ? UPGRADED_CHEST_DEF_ID : PLAIN_CHEST_DEF_ID);
}

ObstacleBase* ObstacleManager::getSecondObstacle() const {
    return mObstacles.size() > 1 ? mObstacles[1] : nullptr;
}

} // namespace runevale
