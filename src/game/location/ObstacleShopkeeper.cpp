/*
 * Puts a shopkeeper on the path whose turn opens a speech callout with one button. The turn itself
 * returns SHOPKEEPER; it is the button's handler that marks the stage finished and moves the scene
 * on to GAME_OVER. One reference holds the callout, and the button, hiding and disposal each clear
 * it.
 */
#include "game/location/ObstacleShopkeeper.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/FocusManager.h"
#include "engine/controls/Label.h"
#include "engine/display/MultiAnimationClip.h"
#include "game/GameSettings.h"
#include "game/scenes/game/SceneGame.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double TEXT_SHARE_OF_STAGE_WIDTH = 0.4;
constexpr Size BUTTON_SIZE{120, 40};
constexpr double BUTTON_GAP = 5;

} // namespace

ObstacleShopkeeper::ObstacleShopkeeper(SceneGame* gameScene) : ObstacleBase(gameScene, ObstacleType::SHOPKEEPER) {}

void ObstacleShopkeeper::resetShopkeeper(ShopkeeperType shopkeeperType) {
    mShopkeeperType = shopkeeperType;
    internalReset(fmt::format("shopkeeper_{}", static_cast<int>(shopkeeperType)));
}

StateType ObstacleShopkeeper::startTurn() {
    // A callout that is still open is kept, so a repeated turn does not stack a second one on it.
    if (!mDialogueCallout)
        showCallout();
    return StateType::SHOPKEEPER;
}

void ObstacleShopkeeper::showCallout() {
    const Ref<Sprite> content = make<Sprite>();
    const Ref<Label> label = content->add<Label>(
        Localize(fmt::format("shopkeeper_dialogue_type_{}", static_cast<int>(mShopkeeperType))), "DescriptionLabel");
    label->wrapTo(Constants::STAGE_WIDTH * TEXT_SHARE_OF_STAGE_WIDTH);
    label->setTouchable(false);

    const Ref<Button> okay = content->add<Button>();
    okay->setLabel(Localize("button_shopkeeper_okay"));
    okay->setSize(BUTTON_SIZE.width, BUTTON_SIZE.height);
    // Centred under the text: beneath a label 300 wide, the button starts at (300 - 120) * 0.5 =
    // 90.
    okay->setPosition((label->width() - okay->width()) * 0.5, label->height() + BUTTON_GAP);
    okay->addEventListener(Event::TRIGGERED, {this, &ObstacleShopkeeper::okayClickedCB});

    // Touches outside must not close it, because the way on to GAME_OVER is the button inside.
    mDialogueCallout = Callout::show(content, mImage, {.side = CalloutSide::Right, .closesOnOutsideTouch = false});
    mGameScene->getLayer(InGameRenderLayer::LAYER_TILE_BOARD_TOUCHABLE)->addChild(mDialogueCallout);
    if (Constants::ALLOW_KEYBOARD)
        FocusManager::open(content, {okay});
}

void ObstacleShopkeeper::okayClickedCB() {
    mDialogueCallout.disposeAndReset();
    // Set before the state change, so that whatever the change runs already finds the stage
    // finished.
    Globals::CurrentGameSettings->FinishedStage = true;
    mGameScene->changeState(StateType::GAME_OVER);
}

void ObstacleShopkeeper::hide() {
    ObstacleBase::hide();
    mDialogueCallout.disposeAndReset();
}

void ObstacleShopkeeper::onDispose() {
    mDialogueCallout.disposeAndReset();
    ObstacleBase::onDispose();
}

} // namespace runevale
