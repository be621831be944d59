#include "game/location/ObstacleMerchant.h"

#include "Localize.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/MultiAnimationClip.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationAnimationManager.h"
#include "game/scenes/game/SceneGame.h"

namespace runevale {
namespace {

/// Where his speech points, from the picture's top left.
constexpr Point SPEECH_ANCHOR{30, 14};

} // namespace

ObstacleMerchant::ObstacleMerchant(SceneGame* gameScene) : ObstacleBase(gameScene, ObstacleType::MERCHANT) {}

void ObstacleMerchant::resetMerchant() {
    internalReset("merchant_1");
}

StateType ObstacleMerchant::startTurn() {
    closeCallout();
    mCalloutAnchor = add<Sprite>();
    mCalloutAnchor->setTouchable(false);
    mCalloutAnchor->setPosition(mImage->x() + SPEECH_ANCHOR.x, mImage->y() + SPEECH_ANCHOR.y);

    // Leaning away from the hero, his line keeps clear of the hero's thought and of the read-outs at the top left.
    mDialogueCallout =
        Callout::show(make<Label>(Localize("merchant_dialogue"), "DescriptionLabel"), mCalloutAnchor,
                      {.side = CalloutSide::Up, .lean = CalloutLean::End, .closesOnOutsideTouch = false});
    mGameScene->getLayer(InGameRenderLayer::LAYER_OBSTACLE)->addChild(mDialogueCallout);
    return StateType::MERCHANT;
}

void ObstacleMerchant::hide() {
    ObstacleBase::hide();
    gameLocation().animationManager()->playEnemyDeathAnimation();
    closeCallout();
}

void ObstacleMerchant::closeCallout() {
    mDialogueCallout.disposeAndReset();
    mCalloutAnchor.disposeAndReset();
}

void ObstacleMerchant::onDispose() {
    closeCallout();
    ObstacleBase::onDispose();
}

} // namespace runevale
