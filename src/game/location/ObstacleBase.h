#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/location/ObstacleType.h"

namespace runevale {

class CmpGameHud;
class GameLocation;
class Player;
class ProgressBarHorizontal;
class SceneGame;
enum class StateType : int;

/// Anything the hero meets on his path: a picture that walks up to him, with hit points and a time limit if its kind
/// wants them. Obstacles are built when the battle starts and reset for each use.
class ObstacleBase : public Control {
public:
    static constexpr double DEFAULT_MAX_HP = 10;
    static constexpr const char* ATLAS_NAME = "spritesheet_obstacles";
    /// The bosses' pictures, the largest of the figures that come to meet the hero.
    static constexpr double TALLEST_FIGURE_HEIGHT = 131;
    static constexpr double WIDEST_FIGURE_WIDTH = 162;

    /// Where every obstacle's picture ends at the bottom, so that they all stand on one ground line.
    static double groundY();

    double MaxHp = 0;
    double CurHp = 0;

    void AddAnimationReference(const std::string& animationName, Animation* animation);

    /// Returns whether it has reached the hero.
    virtual bool move(double elapsed);
    virtual void hide();
    virtual bool dead() const { return CurHp <= 0; }
    /// Returns the damage really taken.
    virtual int wordPlayed(double effectAmount, bool isCritical = false);
    /// Counts the time limit down.
    virtual void update(double elapsed);
    void updateHpBar();
    /// Hides it and sends the hero on to the next obstacle.
    virtual void handleDeath(bool giveRewards = true, bool manualDestroy = false);
    /// Returns the state that the battle goes on with.
    virtual StateType startTurn() = 0;
    /// Shows or hides the bars.
    void showExtras(bool show);
    virtual void setDamagePreview(int damage);
    void clearDamagePreview();
    virtual void stop();

    ObstacleType curObstacleType() const { return mObstacleType; }
    bool isEnemyType() const;
    int playerTurnNumberWhenCreated() const { return mPlayerTurnNumberWhenCreated; }
    /// 1 until the first word after its reset.
    int currentTurn() const;
    int textureWidth() const { return mTextureWidth; }
    int textureHeight() const { return mTextureHeight; }
    /// Whether the bars stand at the figure's feet, because over its head they would cross its face.
    bool barsAtFeet() const { return mBarsAtFeet; }
    /// Where the face may begin: what lies higher is ears, hats and crowns, which a bar or a panel may cover.
    double faceTopY() const;
    /// Where its bars stand, in its parent's space; empty when it has none.
    Rect barsArea() const;
    /// The y above which a panel may stand at the figure's feet without hiding its bars.
    double lowestFreeY() const;

protected:
    /// It has a time bar exactly when `maxTime` is above 0. A reset can use only the bars asked for here.
    ObstacleBase(SceneGame* gameScene, ObstacleType type, double maxHp = DEFAULT_MAX_HP, double maxTime = 0,
                 bool showHpBar = false);

    void initialize() override;
    /// Stands it on the ground, with its bars above it.
    void draw() override;
    /// An override calls this one too.
    void onDispose() override;

    void internalReset(const std::string& animationName, double maxHp = DEFAULT_MAX_HP, double maxTime = 0,
                       bool showHpBar = false);
    void setObstacleType(ObstacleType type) { mObstacleType = type; }
    /// Moves it with the ground.
    void scroll(double elapsed);
    virtual void timeLimitExpired() {}
    void restartTimeLimit();

    CmpGameHud& gameHud() const;
    GameLocation& gameLocation() const;
    static Player& player();

    SceneGame* mGameScene;
    Ref<MultiAnimationClip> mImage;

private:
    static inline bool s_stoppedInitialRun = false;

    void setLimits(double maxHp, double maxTime, bool showHpBar);
    Ref<ProgressBarHorizontal> addBar(double amount, std::string_view fillColor);
    void takePictureSize();
    void stopInitialRun();
    int numWordsPlayed() const;

    ObstacleType mObstacleType;
    int mPlayerTurnNumberWhenCreated = 0;
    bool mShowHpBar = false;
    double mCurTime = 0;
    double mMaxTime = 0;
    int mTextureWidth = 0;
    int mTextureHeight = 0;
    Ref<ProgressBarHorizontal> mHpBar;
    Ref<ProgressBarHorizontal> mTimeBar;
    bool mBarsAtFeet = false;
};

} // namespace runevale
