// The part of SceneGame that deals with what opens over the battle or takes the board's place.

#include "game/scenes/game/SceneGame.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/controls/Button.h"
#include "engine/data/Numbers.h"
#include "framework/ui/PopupManager.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpEnemyInfo.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/popups/PopupHelp.h"
#include "game/ui/popups/PopupPause.h"

#include <algorithm>

namespace runevale {
namespace {

/// Too faint to see, but it keeps touches from the battle.
constexpr double HELP_OVERLAY_ALPHA = 0.01;
constexpr int ENEMY_INFO_MARGIN = 30;
constexpr double EXIT_HELP_CLEARANCE = 4;

} // namespace

void SceneGame::showPauseScreen(bool forceDraw) {
    if (!mayOpenPopup())
        return;
    closeEnemyInfoCallout();
    pauseForPopup();
    const Ref<PopupPause> popup = make<PopupPause>(std::make_shared<PopupDataBase>());
    PopupManager::getInstance().showPopup(popup, true);
    if (forceDraw)
        popup->forceDraw();
}

void SceneGame::showHelpOverlay() {
    if (!mayOpenPopup())
        return;
    pauseForPopup();
    PopupManager::getInstance().showPopup(make<PopupHelp>(this, std::make_shared<PopupDataBase>(PopupTweenType::GROW)),
                                          true, HELP_OVERLAY_ALPHA, nullptr, 0, true);
}

bool SceneGame::mayOpenPopup() const {
    // Leaving between the star and its rewards would lose those for good.
    return !Paused && !isDecided();
}

void SceneGame::pauseForPopup() {
    Paused = true;
    InputLocked = true;
    setKeepAwake(false);
}

bool SceneGame::checkAndShowEnemyInfoCallout(ObstacleBase* obstacle, CalloutSide calloutDirection) {
    setKeepAwake(false);
    if (!obstacle || !obstacle->isEnemyType())
        return false;
    showEnemyInfoCallout(obstacle, true, calloutDirection);
    return true;
}

void SceneGame::showEnemyInfoCallout(ObstacleBase* obstacle, bool playerTriggered, CalloutSide calloutDirection) {
    const CalloutSide side = calloutDirection == CalloutSide::Any ? CalloutSide::Right : calloutDirection;
    closeEnemyInfoCallout();
    mEnemyInfoCallout =
        Callout::show(make<CmpEnemyInfo>(obstacle, playerTriggered), enemyCalloutOrigin(*obstacle, side),
                      {.side = side, .modal = true, .closesOnOutsideTouch = false});
    pauseForCallout(true);
}

DisplayObject* SceneGame::enemyCalloutOrigin(ObstacleBase& obstacle, CalloutSide side) {
    const double right = obstacle.x() + obstacle.width();
    const int overflow = toInt(right) + CmpEnemyInfo::TOTAL_WIDTH + ENEMY_INFO_MARGIN - Constants::STAGE_WIDTH;
    if (side != CalloutSide::Right || overflow <= 0)
        return &obstacle;

    // With no room beside a wide enemy, the callout covers part of it.
    mEnemyCalloutSprite->setPosition(right - overflow, obstacle.y() + obstacle.height() * 0.5);
    addChild(mEnemyCalloutSprite);
    return mEnemyCalloutSprite;
}

void SceneGame::closeEnemyInfoCallout() {
    mEnemyInfoCallout.disposeAndReset();
    mEnemyCalloutSprite->removeFromParent();
    pauseForCallout(false);
}

void SceneGame::pauseForCallout(bool pause) {
    // The clock only starts at the first meeting, so a pause in the walk-in must not let the judged time start earlier.
    const bool walkingIn = !mGameLocation || !mGameLocation->EncounteredFirstObstacle;
    mPauseRealtimeTimeLoss = pause || walkingIn;
    Paused = pause;
    if (mGameLocation)
        mGameLocation->tileBoardInstance()->showPrivacyQuad(pause);
}

void SceneGame::showLayersWhenDisplayingDialog(bool show, bool applyToHud) {
    // Besides a second dialog, this turns away the closing of the one from which this battle was started.
    if (mShowingDialog != show)
        return;
    mShowingDialog = !show;
    if (mShowingDialog) {
        mInputLockedPrevValue = std::exchange(InputLocked, true);
        mLayers.clearForDialog(applyToHud);
        return;
    }
    InputLocked = mInputLockedPrevValue;
    mLayers.restoreAfterDialog();
    if (mGameLocation)
        mGameLocation->playerSpriteInstance()->pauseAnimation(false);
}

void SceneGame::lockInput() {
    InputLocked = true;
    mInputLockedPrevValue = true;
}

void SceneGame::beginChooseTreasureState() {
    mGameHud->pauseStatusEffectMgr(true);
    beginEncounter(InGameRenderLayer::LAYER_MERCHANT_TREASURE);
}

void SceneGame::beginEncounter(InGameRenderLayer layer) {
    mGameHud->showPanels(false);
    mLayers.showEncounter(layer, true);
}

void SceneGame::endEncounter(InGameRenderLayer layer) {
    if (isDisposed())
        return;
    mGameHud->showPanels(true);
    mGameHud->pauseStatusEffectMgr(false);
    mLayers.showEncounter(layer, false);
}

void SceneGame::showEncounterPanel(DisplayObject* panel) {
    getLayer(InGameRenderLayer::LAYER_MERCHANT_TREASURE)->addChild(panel);
    panel->setScale(LayoutConstants::DESKTOP_SCALE);
    // Flush with the strip; on the smallest stage a little higher still, so that the help overlay's EXIT HELP, laid
    // over the help and pause buttons, keeps clear of BUY and of the panel's frame.
    const double exitHelpTop = PopupHelp::closeButtonArea(*mGameHud).y;
    panel->setPosition(toInt((Constants::STAGE_WIDTH - panel->width()) * 0.5),
                       toInt(std::min(LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT,
                                      exitHelpTop - EXIT_HELP_CLEARANCE - panel->height())));
}

} // namespace runevale
