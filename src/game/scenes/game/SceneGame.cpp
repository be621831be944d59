/*
 * Runs a battle from its construction through loading and frame updates to its teardown. Entering
 * the stage shows the loading screen and queues the assets; loadingComplete then builds the
 * location, the HUD and the state machine, and reveal hooks up frames and touches. A frame moves
 * the delayed calls, the world clock and the state machine first, then the timers and the
 * location, with Paused, InputLocked and mGameOver cutting it short at different points. Other
 * code finds the scene through Globals::GameSceneInstance, which is set in the constructor and
 * cleared at the end of onDispose.
 */
#include "game/scenes/game/SceneGame.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "PlaySound.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/controls/Control.h"
#include "engine/controls/Label.h"
#include "engine/controls/ScreenNavigator.h"
#include "engine/data/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/WorldClock.h"
#include "framework/PlayerDataManager.h"
#include "framework/states/StateMachine.h"
#include "framework/ui/LoadingScreen.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ProgressBar.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/defs/DefStage.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/ObstacleManager.h"
#include "game/tiles/BestWordData.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/screens/gameOver/ScreenGameOver.h"

#include <algorithm>

namespace runevale {
namespace {

/// However long a frame stalls, the battle moves on by no more than this.
constexpr double MAX_FRAME_SECONDS = 0.1;
constexpr double TIP_SIDE_MARGIN = 20;
constexpr double TIP_GAP = 6;

// These globals outlive a scene, so what an earlier visit left in them is wiped before this
// battle's end can choose a menu.
void clearMenuRouting() {
    Globals::GoToModeSelectScreen = false;
    Globals::GoToModeSelectArena = false;
    Globals::GoToModeSelectEndless = false;
    Globals::GoToAreaMapScreen = false;
    Globals::StoryDifficultyDefIdForMap = -1;
}

void prepareProfile(PlayerDataManager& profile) {
    profile.spliceOutNullActiveQuests();
    profile.resetSingleGameQuests();
    profile.updateStatsBeforeBattle();
    profile.createSortedQuestData();
    profile.logAnalytics();
}

// The flag is set on the first call, so a save sees the fixed tip once and draws on its own
// LoadingTipsData from the next battle on.
std::string takeLoadingTip() {
    GameSave& save = *Globals::PlayerData->ActiveGameSave;
    if (save.flagIsSet(FlagType::INITIAL_LOADING_TIP_VIEWED))
        return save.LoadingTipsData.getNextTip();
    save.setFlag(FlagType::INITIAL_LOADING_TIP_VIEWED);
    return Localize("first_loading_tip");
}

} // namespace

using enum InGameRenderLayer;

SceneGame::SceneGame()
    : BestWordInfo(std::make_unique<BestWordData>()), mGameMode(Globals::CurrentGameSettings->GameMode),
      mDifficulty(Globals::CurrentGameSettings->Difficulty), mEnemyCalloutSprite(make<Sprite>()) {
    clearMenuRouting();
    prepareProfile(*Globals::PlayerData);
    Globals::CurrentlyInBattle = true;
    Globals::JustDefeatedGemSack = false;
    Globals::GameSceneInstance = this;
    mLayers.addTo(*this);
    setKeepAwake(true);
}

SceneGame::~SceneGame() = default;

// The scene may be put on the stage again; the loading screen's existence marks that loading has
// already begun.
void SceneGame::onAddedToStage() {
    if (mLoadingScreen)
        return;
    showLoadingScreen();
    mAssets.enqueue();
    // onEnterFrame uses the state machine and the location unchecked, so it is hooked up only as
    // the fade starts, after loadingComplete has built them.
    mLoadingScreen->load({this, &SceneGame::loadingComplete},
                         {.onFadeStarted = {this, &SceneGame::reveal}, .onCovered = {}});
}

void SceneGame::showLoadingScreen() {
    mLoadingScreen = make<LoadingScreen>(Globals::BattleLoadingImage);
    const Ref<Label> tip = make<Label>(takeLoadingTip(), "TitleLabelCenterAligned");
    tip->setTouchable(false);
    tip->wrapTo(Constants::STAGE_WIDTH - 2 * TIP_SIDE_MARGIN);
    // The height is known only once the text is wrapped, so this comes after wrapTo. With the bar
    // at y 400 and a tip 30 high, the tip lands at 400 - 30 - 6 = 364.
    tip->setPosition(TIP_SIDE_MARGIN, mLoadingScreen->progressBar().y() - tip->height() - TIP_GAP);
    mLoadingScreen->addContent(tip);
}

void SceneGame::loadingComplete() {
    mAssets.install();
    mNavigator = add<ScreenNavigator>();
    mNavigator->addScreen<ScreenGameOver>(GAME_OVER, {}, [](ScreenGameOver& screen) {
        screen.ShowHeader = true;
        screen.TitleTextureName.clear();
    });
    init();
}

// The order matters: the location needs the layers, the HUD is handed to the location, and the
// first state starts when both are in place.
void SceneGame::init() {
    mGameLocation = make<GameLocation>(
        this, getLayer(LAYER_PLAYER), getLayer(LAYER_EFFECTS), getLayer(LAYER_LOCATION_BG), getLayer(LAYER_TILE_BOARD),
        getLayer(LAYER_TILE_BOARD_TOUCHABLE), getLayer(LAYER_OBSTACLE), getLayer(LAYER_HUD));
    Player& hero = *Globals::PlayerInstance;
    hero.initializeCharacter();
    // The limit includes the hero's bonus, so it has to wait for his statistics.
    if (const DefStage* timedStage = Globals::CurrentGameSettings->stageAtStar(StageStarType::TIME_LIMIT))
        mTimeLimit.start(timedStage->actualTimeLimitS());

    mGameHud = make<CmpGameHud>(getLayer(LAYER_TILE_BOARD_TOUCHABLE), getLayer(LAYER_CUSTOM_BOTTOM_BG),
                                getLayer(LAYER_PAUSE_HELP_TOUCHABLE));
    getLayer(LAYER_HUD)->addChild(mGameHud);
    mGameLocation->init(mGameHud);
    hero.giveFullHp();
    mGameHud->setGameLocation(mGameLocation);

    // changeState uses the machine unchecked, so it must exist before the entrance begins. Until
    // here currentStateId answers NULL_STATE.
    mStateMachine = std::make_unique<StateMachine>();
    changeState(StateType::PLAYER_ENTRANCE);
    hero.inGameInit();
}

void SceneGame::reveal() {
    Utils::logInfo("SceneGame - done loading assets");
    addEventListener(FrameEvent::ENTER_FRAME, {this, &SceneGame::onEnterFrame});
    stage().addEventListener(TouchEvent::TOUCH, {this, &SceneGame::touchHandler});
    mAssets.startMusic();
}

// Entering GAME_OVER already counts as decided, before gameOver() sets mGameOver, so the outcome
// that arrives first stands.
void SceneGame::changeState(StateType newState) {
    // A late timer or callback must not settle a battle twice.
    if (!isDecided())
        mStateMachine->changeState(newState);
}

StateType SceneGame::currentStateId() const {
    return mStateMachine ? mStateMachine->currentStateId() : StateType::NULL_STATE;
}

IState* SceneGame::currentState() const {
    return mStateMachine ? mStateMachine->currentState() : nullptr;
}

// Only the pointer is captured, so the name must outlive the delay, as a string literal does. A
// sound still waiting when the scene is disposed of is purged.
void SceneGame::playSoundAfter(const char* name, double seconds) {
    mBattleJuggler.delayCall({this, [name] { playSound(name); }}, seconds);
}

void SceneGame::onEnterFrame(FrameEvent& event) {
    const double elapsed = std::min(event.passedTime, MAX_FRAME_SECONDS);
    // Idle time is counted before the pause check, so a battle left paused also lets the device
    // sleep.
    mIdleTimeS += elapsed;
    if (mIdleTimeS >= IDLE_TIME_THRESHOLD_SECONDS)
        setKeepAwake(false);
    if (Paused || PopupManager::getInstance().isShowingFatalMessage())
        return;

    // Delayed calls and the state machine go on after the game is over, while the world clock and
    // all that follows the check below stop.
    mBattleJuggler.advanceTime(elapsed);
    if (!mGameOver)
        worldClock().advanceTime(elapsed);
    mActualGameLengthS += elapsed;
    mStateMachine->update(elapsed);
    // Asked again because the update just made may itself have ended the battle.
    if (mGameOver)
        return;

    // A hero without health or a lapsed limit stops the timers and the location together. While
    // time loss is held or a dialog is open, this test is skipped and the location still gets its
    // update.
    if (!mPauseRealtimeTimeLoss && !mShowingDialog) {
        if (Globals::PlayerInstance->CurHp <= 0 || mTimedChallengeComplete)
            return;
        updateRealtimeLoss(elapsed);
    }
    updateLocation(elapsed);
}

void SceneGame::updateRealtimeLoss(double elapsed) {
    if (mTimeLimit.isRunning() && mGameLocation->EncounteredFirstObstacle)
        updateTimeRemaining(elapsed);
    mGameHud->update(elapsed);
    // Counts only time that reaches this point, so it leaves out held stretches that
    // mActualGameLengthS includes.
    mActualPlayingTimeS += elapsed;
    if (!mGameLocation->PlayerWalking && currentStateId() != StateType::TREASURE_CHEST_OPENING && Globals::CurObstacle)
        Globals::CurObstacle->update(elapsed);
}

// During a last blow the limit is not stopped, only tested again next frame. If the blow fells the
// enemy, stopTimer ends the limit; if not, the stage is lost once the state moves on.
void SceneGame::updateTimeRemaining(double elapsed) {
    if (!mTimeLimit.update(elapsed, *mGameHud) || lastBlowIsUnderWay())
        return;
    mTimeLimit.stop();
    mTimedChallengeComplete = true;
    changeState(StateType::GAME_OVER);
}

bool SceneGame::lastBlowIsUnderWay() const {
    const StateType state = currentStateId();
    const int enemiesLeft = Globals::CurrentGameSettings->StageDef->timelineData().NumEnemies -
                            mGameLocation->obstacleManagerInstance()->enemiesKilledCurrentDifficulty();
    // With 10 enemies and 9 killed, 1 is left and the blow may be the last. Zero passes too, for a
    // kill already counted while the death still plays.
    return enemiesLeft <= 1 &&
           (state == StateType::PLAYER_ATTACK || state == StateType::REPLACE_TILES || state == StateType::ENEMY_DEATH);
}

void SceneGame::updateLocation(double elapsed) {
    if (!InputLocked)
        return mGameLocation->update(elapsed);

    // The walk through the closing sack's gems is the one thing that goes on with input locked.
    if (currentStateId() == StateType::COLLECTING_GEM_SACK_GEMS) {
        mGameLocation->updateBattleDrops(elapsed);
        mGameLocation->updateRenderer(elapsed);
    }
}

// Touches turned away here do not reset the idle timer either.
void SceneGame::touchHandler(TouchEvent& event) {
    if (ModalDialogManager::getInstance().dialogIsShowing() || enemyInfoCalloutShowing() || InputLocked)
        return;
    resetIdleTimer();
    mStripTouches.handle(event);
}

void SceneGame::adjustEnemyClickRect(ObstacleBase* obstacle) {
    mStripTouches.adjustEnemyClickRect(*obstacle);
}

void SceneGame::resetIdleTimer() {
    mIdleTimeS = 0;
    setKeepAwake(true);
}

// The platform is called only when the value changes, so onEnterFrame can ask for the same mode
// every frame at no cost.
void SceneGame::setKeepAwake(bool keepAwake) {
    if (std::exchange(mKeepAwakeOn, keepAwake) == keepAwake)
        return;
    if (keepAwake)
        Constants::MAIN_CLASS->setIdleModeToKeepAwake();
    else
        Constants::MAIN_CLASS->setIdleModeToNormal();
}

// Stopping the limit keeps it from failing a stage already won. The time kept for the star is
// playing time in whole seconds, without the pauses.
void SceneGame::stopTimer() {
    mTimeLimit.stop();
    mFinishedStarElapsedTimeS = actualPlayTimeSeconds();
    mGameHud->setRemainingTimeGreen();
}

int SceneGame::actualPlayTimeSeconds() const {
    return toInt(mActualPlayingTimeS);
}

void SceneGame::onDispose() {
    // Purged first, so that no delayed call reaches a scene that is being taken apart.
    mBattleJuggler.purge();
    mAssets.stopMusic();
    // Settling may still update the state machine and open the results, so it has to come before
    // either is disposed of.
    gameOverProcessing();
    Globals::CurrentlyInBattle = false;

    // Whatever reaches for the HUD, the location or the layers as it goes has to go before them.
    mEnemyInfoCallout.disposeAndReset();
    mNavigator.disposeAndReset();
    // A scene left while still loading has no state machine yet.
    if (mStateMachine)
        mStateMachine->dispose();
    mGameLocation.disposeAndReset();
    removeChildren(true);
    mGameHud = nullptr;
    mLoadingScreen.disposeAndReset();
    // Released after everything that draws with them is gone.
    mAssets.release();
    setKeepAwake(false);

    // Cleared last, since the parts disposed of above may still look these up.
    Globals::CurObstacle = nullptr;
    Globals::GameSceneInstance = nullptr;
    Globals::PlayerData->resetSingleGameQuests();
    Globals::JustCameFromBattle = true;
}

} // namespace runevale
