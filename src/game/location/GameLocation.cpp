/*
 * Runs the strip from one obstacle to the next and starts whatever suits the one that arrives.
 * createNextObstacle sets the hero walking, update scrolls the world while he does, and the
 * obstacle manager reports a meeting through obstacleReachedPlayerCB, which sends it to the
 * handler for an enemy, a gem sack or a wordless encounter and then halts the walk. PlayerWalking
 * is the flag that ties this together; the battle drops read it too. init has to run before the
 * first update, because the drops look up this location through it.
 */
#include "game/location/GameLocation.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/controls/Button.h"
#include "framework/states/StateType.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/GameSettings.h"
#include "game/defs/DefEnemy.h"
#include "game/defs/DefStage.h"
#include "game/location/BattleDropMgr.h"
#include "game/location/LocationAnimationManager.h"
#include "game/location/LocationRenderer.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/ObstacleManager.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"
#include "game/ui/battle/ValueModifiedNotifiersManager.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {
namespace {

/// The stages whose first meeting teaches something.
enum TutorialStage { HOW_TO_PLAY = 1, LETTER_RARITIES, ENEMY_INFO, IN_GAME_HELP };

void showTutorial(MortlinTutorialType type, DisplayObject* anchor, CalloutSide side) {
    ModalDialogManager::getInstance().showMortlinTutorial(type, anchor, side);
}

} // namespace

// Members are built in the order in which the header declares them, not in the order written here.
// The hero's sprite must stay declared ahead of the animation manager, which is handed it.
GameLocation::GameLocation(SceneGame* gameScene, Sprite* playerLayer, Sprite* effectsLayer, Sprite* backgroundLayer,
                           Sprite* tileBoardLayer, Sprite* touchableBoardLayer, Sprite* obstacleLayer, Sprite* hudLayer)
    : mGameScene(gameScene), mPlayerSprite(playerLayer->add<PlayerSprite>()),
      mAnimationManager(make<LocationAnimationManager>(mPlayerSprite, effectsLayer)),
      mLocationRenderer(make<LocationRenderer>(backgroundLayer)),
      mObstacleManager(make<ObstacleManager>(
          gameScene, obstacleLayer, ObstacleManager::MeetingHandler{this, &GameLocation::obstacleReachedPlayerCB})),
      mBattleDropMgr(make<BattleDropMgr>(gameScene, hudLayer)),
      mTileBoard(make<TileBoard>(gameScene, tileBoardLayer, touchableBoardLayer)) {}

void GameLocation::init(CmpGameHud* gameHud) {
    mTileBoard->init(gameHud);
    mObstacleManager->init();
    mBattleDropMgr->init(this);
}

void GameLocation::onDispose() {
    mAnimationManager->dispose();
    mLocationRenderer->dispose();
    mObstacleManager->dispose();
    mBattleDropMgr->dispose();
    mTileBoard->dispose();
}

void GameLocation::update(double elapsed) {
    // Background, effects and obstacles stand still with the hero. Drops are updated regardless,
    // since they must go on falling and bouncing while he fights; they check the flag themselves
    // before they shift with the ground.
    if (PlayerWalking) {
        updateRenderer(elapsed);
        mAnimationManager->update(elapsed);
        mObstacleManager->update(elapsed);
    }
    updateBattleDrops(elapsed);
}

void GameLocation::updateBattleDrops(double elapsed) {
    mBattleDropMgr->update(elapsed);
}

void GameLocation::updateRenderer(double elapsed) {
    mLocationRenderer->update(elapsed);
}

void GameLocation::createNextObstacle() {
    mObstacleManager->createNewObstacle();
    startPlayerWalking();
}

void GameLocation::startPlayerWalking() {
    // Until the first meeting the hero is still on his opening run, which WALK would cut short.
    if (EncounteredFirstObstacle)
        mPlayerSprite->playAnimation(PlayerAnimationType::WALK);
    PlayerWalking = true;
}

// Pass false when the hero is to keep the animation he is in.
void GameLocation::stopPlayerWalking(bool playIdleAnimation) {
    if (playIdleAnimation)
        mPlayerSprite->playAnimation(PlayerAnimationType::IDLE);
    PlayerWalking = false;
}

void GameLocation::obstacleReachedPlayerCB(ObstacleBase& obstacle) {
    mTileBoard->updateDamagePreview();
    // The flag is set here, before the handlers run, so they already see the first meeting as
    // having happened; what they need to know of it is passed on as isFirstObstacle.
    const bool isFirstObstacle = !std::exchange(EncounteredFirstObstacle, true);
    if (isFirstObstacle)
        meetFirstObstacle(obstacle);

    // Enemies are told by their class, the rest by their type. Whatever is neither an enemy nor a
    // gem sack counts as a wordless encounter.
    if (auto* enemy = dynamic_cast<ObstacleEnemy*>(&obstacle))
        meetEnemy(*enemy, isFirstObstacle);
    else if (obstacle.curObstacleType() == ObstacleType::GEM_SACK)
        meetGemSack(obstacle);
    else
        meetWithoutWords(obstacle);
    // Cleared directly and not through stopPlayerWalking, whose idle animation would replace the
    // one the handler has just chosen. As it comes last, the hero stands still whatever the
    // handler did to the flag.
    PlayerWalking = false;
}

void GameLocation::meetFirstObstacle(ObstacleBase& obstacle) {
    mGameScene->pauseRealtimeTimeLoss(false);
    undimBoard();
    // The walking speed is a shared value that drops and the death effect read as well, so they
    // all change pace together from here on.
    LayoutConstants::PLAYER_WALK_VELOCITY = LayoutConstants::NORMAL_PLAYER_WALK_VELOCITY;
    showEarlyStageTutorial(obstacle);
}

void GameLocation::showEarlyStageTutorial(ObstacleBase& obstacle) {
    // Only the stage played for its first finish, the FINISH_STAGE star, has a tutorial here.
    // Without such a stage the 0 below matches no case and nothing is shown.
    const DefStage* stage = Globals::CurrentGameSettings->stageAtStar(StageStarType::FINISH_STAGE);
    switch (stage ? stage->DefId : 0) {
    case HOW_TO_PLAY: mTileBoard->showHowToPlayTutorial(); break;
    case LETTER_RARITIES: mTileBoard->showLetterRaritiesTutorial(); break;
    case ENEMY_INFO: showTutorial(MortlinTutorialType::ENEMY_INFO, &obstacle, CalloutSide::Down); break;
    case IN_GAME_HELP:
        showTutorial(MortlinTutorialType::IN_GAME_HELP, mGameScene->gameHud()->helpButton(), CalloutSide::Up);
        break;
    default: break;
    }
}

void GameLocation::meetEnemy(ObstacleEnemy& enemy, bool isFirstObstacle) {
    // The skid that ends the hero's first run goes over into idling by itself.
    if (!isFirstObstacle) {
        // At the first meeting meetFirstObstacle has undimmed the board already, so both steps are
        // for later enemies.
        mPlayerSprite->playAnimation(PlayerAnimationType::IDLE);
        undimBoard();
    }
    enemy.selectInitialSkill();

    CmpGameHud& hud = *mGameScene->gameHud();
    hud.playerHud()->recalculateDamagePreview();
    mGameScene->adjustEnemyClickRect(&enemy);
    hud.valueModifiedNotifiersManager()->updateEnemyNotifierStartPosition(&enemy);
    if (Constants::isDesktopOrWeb())
        hud.setObstacleDetails(&enemy);
    if (enemy.EnemyDef->hasModifier())
        mGameScene->showEnemyInfoCallout(&enemy, false, CalloutSide::Right);
}

void GameLocation::meetGemSack(ObstacleBase& gemSack) {
    mPlayerSprite->playAnimation(PlayerAnimationType::IDLE);
    mTileBoard->purifyBoard(true);
    // The sack is fought with words on this board, so the result of startTurn is not used to
    // change state, as it is for wordless encounters.
    gemSack.startTurn();
    showTutorial(MortlinTutorialType::GEM_SACK, &gemSack, CalloutSide::Down);
    mGameScene->copyStatsToStatsBeforeGemSack();
    if (Constants::isDesktopOrWeb())
        mGameScene->gameHud()->setObstacleDetails(&gemSack);
}

/// A chest, the merchant or the shopkeeper.
void GameLocation::meetWithoutWords(ObstacleBase& obstacle) {
    // Their states take over at once, also from an attack begun during the walk, which would never get its refill.
    mTileBoard->discardSubmittedWord();

    const ObstacleType type = obstacle.curObstacleType();
    mPlayerSprite->playAnimation(type == ObstacleType::SHOPKEEPER ? PlayerAnimationType::IDLE
                                                                  : PlayerAnimationType::GUESS_READY);
    // Just one branch is evaluated: a chest goes straight to its minigame and its startTurn is not
    // called, while the merchant and the shopkeeper name the state to enter through theirs.
    mGameScene->changeState(type == ObstacleType::TREASURE_CHEST ? StateType::TREASURE_CHEST_MINIGAME
                                                                 : obstacle.startTurn());
}

void GameLocation::undimBoard() {
    // A turn begun during the walk keeps the board dim until it comes round to spelling again.
    if (!mTileBoard->wordIsSubmitted())
        mTileBoard->darkenTiles(false);
}

} // namespace runevale
