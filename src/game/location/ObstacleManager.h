#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "game/location/ObstacleTimelineManager.h"

#include <vector>

namespace runevale {

class DefEnemy;
class DefTreasureChest;
class EnemySkillManager;
class ObstacleBase;
class ObstacleEnemy;
class ObstacleGemSack;
class ObstacleMerchant;
class ObstacleShopkeeper;
class ObstacleTreasureChest;
class SceneGame;

/// Turns the battle's timeline into obstacles on the path. At most two stand there, and the first of them is
/// `Globals::CurObstacle`. All are built by `init`, so that play only resets and moves them.
class ObstacleManager : public Object {
public:
    using MeetingHandler = Callback<void(ObstacleBase&)>;

    static constexpr int POOL_SIZE_ENEMY = 3;
    static constexpr int POOL_SIZE_TREASURE_CHEST = 2;
    static constexpr int POOL_SIZE_MERCHANT = 2;
    static constexpr int POOL_SIZE_GEM_SACK = 2;

    ObstacleManager(SceneGame* gameScene, Sprite* obstacleLayer, MeetingHandler onMeeting);
    /// Builds the pools and puts the first two obstacles on the path.
    void init();

    /// Moves the obstacles, up to the first that reaches the hero.
    void update(double elapsed);
    void createNewObstacle(bool disposeCurrent = true);
    void incrementNumEnemiesKilled();
    void incrementDifficulty();

    const DefTreasureChest& getTreasureChestDef() const;
    int enemiesKilledCurrentDifficulty() const { return mNumEnemiesKilledCurDifficulty; }
    /// Null when nothing follows the current obstacle.
    ObstacleBase* getSecondObstacle() const;

private:
    /// Hands out its obstacles in turn.
    template <class Obstacle>
    struct Pool {
        std::vector<Ref<Obstacle>> Obstacles;
        std::size_t NextIndex = 0;

        Obstacle& next();
    };

    template <class Obstacle, class Animations, class... Args>
    void fillPool(Pool<Obstacle>& pool, int size, const Animations& animations, const Args&... args);
    void buildPools();
    ObstacleBase& prepareObstacle(const ObstacleTimelineEntry& entry);
    ObstacleBase& prepareEnemy(const ObstacleTimelineEntry& entry);
    ObstacleBase& prepareStageEnd();
    const DefEnemy& enemyDefFor(const ObstacleTimelineEntry& entry);
    const DefEnemy& getRandomEnemyDef();
    int difficultyOfNextEnemy() const;
    void updateEnemyStrength();
    double startXFor(const ObstacleBase& obstacle) const;
    void onDispose() override;

    SceneGame* mGameScene;
    Ref<Sprite> mObstacleLayer;
    MeetingHandler mOnMeeting;
    ObstacleTimelineManager mTimelineManager;
    Ref<EnemySkillManager> mEnemySkillManager;

    std::vector<Ref<ObstacleBase>> mAllObstacles;
    Pool<ObstacleEnemy> mEnemies;
    Pool<ObstacleTreasureChest> mTreasureChests;
    Pool<ObstacleMerchant> mMerchants;
    Pool<ObstacleGemSack> mGemSacks;
    Pool<ObstacleShopkeeper> mShopkeepers;
    /// On the path, nearest first.
    std::vector<ObstacleBase*> mObstacles;

    int mPrevEnemyDefId = ObstacleTimelineEntry::NO_DEF_ID;
    int mMaxEnemyStrength = 1;
    int mNumEnemiesKilledCurDifficulty = 0;
    /// Normal enemies only.
    int mNumEnemiesSpawned = 0;
    bool mSpawnGemSackOffScreen;
    std::vector<const DefEnemy*> mCandidates;
};

} // namespace runevale
