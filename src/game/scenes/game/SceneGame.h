#pragma once

#include "Common.h"
#include "engine/controls/Callout.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "framework/states/StateType.h"
#include "game/GameModeType.h"
#include "game/data/DataStats.h"
#include "game/scenes/game/BattleAssets.h"
#include "game/scenes/game/BattleLayers.h"
#include "game/scenes/game/StageTimeLimit.h"
#include "game/scenes/game/StripTouchHandler.h"

#include <memory>

namespace runevale {

class BestWordData;
class CmpGameHud;
class DefEnemy;
class GameLocation;
class IState;
class LoadingScreen;
class ObstacleBase;
class StateMachine;

/// One battle, from its loading screen to its results. It builds the location, the HUD and the state machine, drives
/// them frame by frame, holds the switches that all of them obey, and banks what the battle earned however it ends.
class SceneGame : public Sprite {
public:
    static constexpr double IDLE_TIME_THRESHOLD_SECONDS = 120;
    /// The name of the results screen.
    static constexpr const char* GAME_OVER = "gameOver";

    /// Touches are ignored and the location stands still.
    bool InputLocked = false;
    /// Nothing of the battle moves.
    bool Paused = false;

    DataStats Stats;
    DataStats StatsBeforeGemSack;
    std::unique_ptr<BestWordData> BestWordInfo;
    bool BeatPreviousHighestWordDamage = false;
    bool BeatPreviousLongestWord = false;

    SceneGame();
    ~SceneGame() override;

    Sprite* getLayer(InGameRenderLayer layer) const { return mLayers.get(layer); }
    /// Both are null until the scene has loaded its assets and built the battle.
    CmpGameHud* gameHud() const { return mGameHud; }
    GameLocation* gameLocationInstance() const { return mGameLocation; }
    /// The battle's own clock, which stands still while it is paused.
    Juggler& battleJuggler() { return mBattleJuggler; }
    /// Plays a sound effect after a time on that clock.
    void playSoundAfter(const char* name, double seconds);
    int currentDifficulty() const { return mDifficulty; }
    bool disposed() const { return isDisposed(); }

    /// Does nothing once the battle has been decided.
    void changeState(StateType newState);
    StateType currentStateId() const;
    IState* currentState() const;

    // Switches and clocks.
    /// Locks input for good: closing a dialog that is open now does not unlock it.
    void lockInput();
    /// Holds the time limit, the playing time, the HUD's timers and the obstacle's.
    void pauseRealtimeTimeLoss(bool pause) { mPauseRealtimeTimeLoss = pause; }
    void resetIdleTimer();
    /// The last enemy of a timed stage has fallen.
    void stopTimer();
    int actualPlayTimeSeconds() const;
    int timeRemainingS() const { return mTimeLimit.remainingSeconds(); }
    int finishedStarElapsedTimeS() const { return mFinishedStarElapsedTimeS; }

    // What opens over the battle. Pause and help are refused while it is paused and once it has been decided.
    void showPauseScreen(bool forceDraw = false);
    void showHelpOverlay();
    /// Returns whether the obstacle is an enemy, and so has a callout. `Any` stands for the right side.
    bool checkAndShowEnemyInfoCallout(ObstacleBase* obstacle, CalloutSide calloutDirection = CalloutSide::Any);
    void showEnemyInfoCallout(ObstacleBase* obstacle, bool playerTriggered = false,
                              CalloutSide calloutDirection = CalloutSide::Any);
    /// Unpauses the battle whether or not a callout was open.
    void closeEnemyInfoCallout();
    bool enemyInfoCalloutShowing() const { return mEnemyInfoCallout != nullptr; }
    void adjustEnemyClickRect(ObstacleBase* obstacle);
    void showWordDefinitionCallout() { pauseForCallout(true); }
    void closeWordDefinitionPopup() { pauseForCallout(false); }
    /// False as a modal dialog opens, true as it closes.
    void showLayersWhenDisplayingDialog(bool show, bool applyToHud = true);

    // Encounters that take the board's place.
    void beginTreasureMiniGame() { beginEncounter(InGameRenderLayer::LAYER_TREASURE_MINIGAME); }
    void endTreasureMiniGame() { endEncounter(InGameRenderLayer::LAYER_TREASURE_MINIGAME); }
    void beginMerchantState() { beginEncounter(InGameRenderLayer::LAYER_MERCHANT_TREASURE); }
    void endMerchantState() { endEncounter(InGameRenderLayer::LAYER_MERCHANT_TREASURE); }
    void beginChooseTreasureState();
    void endChooseTreasureState() { endEncounter(InGameRenderLayer::LAYER_MERCHANT_TREASURE); }
    /// Puts the merchant's wares or a chest's prizes in the middle of the room below the strip.
    void showEncounterPanel(DisplayObject* panel);

    // What the battle earns.
    void giveRewardsEnemyDeath(const DefEnemy& enemyDef);
    void addGemsGemSack(double gems) { mGemsEarnedGemSack += gems; }
    void addScore(int points);
    void incrementNumTurns() { ++mNumTurns; }
    /// What the score breakdown lists: the statistics as they stood when the hero reached a gem sack, or what ends a
    /// stage in its place.
    void copyStatsToStatsBeforeGemSack() {
        StatsBeforeGemSack = Stats;
        mStatsCopied = true;
    }
    /// A lost battle that never got that far lists all that it scored.
    void copyStatsAtLossUnlessCopied() {
        if (!mStatsCopied)
            copyStatsToStatsBeforeGemSack();
    }
    double bookXpEarned() const { return mBookXpEarned; }
    /// From the queueing of the popup that grants it until that has done so. What is still owed is granted on leaving.
    void setBookXpOwed(bool owed) { mBookXpOwed = owed; }
    int gemsEarnedGemSack() const;
    bool unlockNextDifficulty() const { return mUnlockNextDifficulty; }
    bool showSecondBossPopup() const { return mShowSecondBossPopup; }
    int score() const { return mScore; }
    int numTurns() const { return mNumTurns; }

    // The endless and arena modes.
    void difficultyCompleted();
    void incrementDifficulty();

    // The end.
    void gameOver();
    bool isGameOver() const { return mGameOver; }
    void giveEndOfBattleRewards();
    void showGameOverScreens();
    /// Cuts a victory pose short, so that a save made now holds the whole reward and not just the star.
    void settleDecidedBattle();
    /// The last settlement, once, as the battle is left or the program ends.
    void gameOverProcessing();

protected:
    void onAddedToStage() override;
    void onDispose() override;

private:
    void showLoadingScreen();
    void loadingComplete();
    void init();
    void reveal();

    void onEnterFrame(FrameEvent& event);
    void updateRealtimeLoss(double elapsed);
    void updateTimeRemaining(double elapsed);
    bool lastBlowIsUnderWay() const;
    void updateLocation(double elapsed);
    void touchHandler(TouchEvent& event);

    bool isDecided() const { return mGameOver || currentStateId() == StateType::GAME_OVER; }
    void setKeepAwake(bool keepAwake);
    bool mayOpenPopup() const;
    void pauseForPopup();
    void pauseForCallout(bool pause);
    DisplayObject* enemyCalloutOrigin(ObstacleBase& obstacle, CalloutSide side);
    void beginEncounter(InGameRenderLayer layer);
    void endEncounter(InGameRenderLayer layer);

    GameModeType mGameMode;
    int mDifficulty;
    BattleAssets mAssets;
    BattleLayers mLayers;
    StripTouchHandler mStripTouches{*this};
    Juggler mBattleJuggler;
    Ref<LoadingScreen> mLoadingScreen;
    Ref<GameLocation> mGameLocation;
    Ref<CmpGameHud> mGameHud;
    std::unique_ptr<StateMachine> mStateMachine;
    Ref<ScreenNavigator> mNavigator;
    Ref<Callout> mEnemyInfoCallout;
    Ref<Sprite> mEnemyCalloutSprite;

    bool mPauseRealtimeTimeLoss = true;
    bool mShowingDialog = false;
    bool mInputLockedPrevValue = false;
    bool mKeepAwakeOn = false;
    double mIdleTimeS = 0;
    double mActualGameLengthS = 0;
    double mActualPlayingTimeS = 0;
    StageTimeLimit mTimeLimit;
    bool mTimedChallengeComplete = false;
    int mFinishedStarElapsedTimeS = 0;

    double mBookXpEarned = 0;
    double mGemsEarnedGemSack = 0;
    int mScore = 0;
    bool mStatsCopied = false;
    int mNumTurns = 0;
    bool mUnlockNextDifficulty = false;
    bool mShowSecondBossPopup = false;
    bool mGameOver = false;
    bool mAwardsGiven = false;
    bool mBookXpOwed = false;
    bool mProcessed = false;
};

} // namespace runevale
