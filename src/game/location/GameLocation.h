#pragma once

#include "Common.h"
#include "engine/core/Object.h"

namespace runevale {

class BattleDropMgr;
class CmpGameHud;
class LocationAnimationManager;
class LocationRenderer;
class ObstacleBase;
class ObstacleEnemy;
class ObstacleManager;
class PlayerSprite;
class SceneGame;
class TileBoard;

/// The strip that the hero walks along, everything on it, and the board below. The hero stays in place while the world
/// scrolls; when an obstacle reaches him, the location hands the battle to whatever suits its kind.
class GameLocation : public Object {
public:
    bool EncounteredFirstObstacle = false;
    bool PlayerWalking = false;

    GameLocation(SceneGame* gameScene, Sprite* playerLayer, Sprite* effectsLayer, Sprite* backgroundLayer,
                 Sprite* tileBoardLayer, Sprite* touchableBoardLayer, Sprite* obstacleLayer, Sprite* hudLayer);
    /// The scene must know this location and the HUD by now.
    void init(CmpGameHud* gameHud);

    void update(double elapsed);
    void updateBattleDrops(double elapsed);
    void updateRenderer(double elapsed);

    /// Takes the current obstacle off the path and walks on to the next.
    void createNextObstacle();
    void startPlayerWalking();
    void stopPlayerWalking(bool playIdleAnimation = true);

    PlayerSprite* playerSpriteInstance() const { return mPlayerSprite; }
    LocationAnimationManager* animationManager() const { return mAnimationManager; }
    LocationRenderer* locationRenderer() const { return mLocationRenderer; }
    ObstacleManager* obstacleManagerInstance() const { return mObstacleManager; }
    BattleDropMgr* battleDropManager() const { return mBattleDropMgr; }
    TileBoard* tileBoardInstance() const { return mTileBoard; }

private:
    void obstacleReachedPlayerCB(ObstacleBase& obstacle);
    void meetFirstObstacle(ObstacleBase& obstacle);
    void showEarlyStageTutorial(ObstacleBase& obstacle);
    void meetEnemy(ObstacleEnemy& enemy, bool isFirstObstacle);
    void meetGemSack(ObstacleBase& gemSack);
    void meetWithoutWords(ObstacleBase& obstacle);
    void undimBoard();
    void onDispose() override;

    SceneGame* mGameScene;
    Ref<PlayerSprite> mPlayerSprite;
    Ref<LocationAnimationManager> mAnimationManager;
    Ref<LocationRenderer> mLocationRenderer;
    Ref<ObstacleManager> mObstacleManager;
    Ref<BattleDropMgr> mBattleDropMgr;
    Ref<TileBoard> mTileBoard;
};

} // namespace runevale
