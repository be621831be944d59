/*
 * Centres a window on the layer and animates its entry, with an optional black overlay. init has
 * to come first, as it sets the layer and makes the overlay that the others use. An overlay is put
 * in with showOverlay before bringIn, so that the window lies above it. The tween type decides
 * only how the window reaches its resting place.
 */
#include "framework/ui/ModalLayer.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace runevale {
namespace {

constexpr double ENTRY_DELAY_SECONDS = 0.01;

Tween& startEntryTween(DisplayObject& target) {
    return juggler().tween(target, ModalLayer::TWEEN_TIME_SECONDS).delay(ENTRY_DELAY_SECONDS).ease(Ease::Out);
}

} // namespace

void ModalLayer::init(Sprite* layer) {
    mLayer = layer;
    mLayer->setVisible(false);
    mOverlay = make<Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, BLACK);
}

void ModalLayer::showOverlay(double alpha) {
    // A growing entry may still be fading the overlay and would go on changing the alpha set here.
    juggler().removeTweens(mOverlay);
    mOverlay->setAlpha(alpha);
    mLayer->addChild(mOverlay);
}

void ModalLayer::hideOverlay() {
    mLayer->removeChild(mOverlay);
}

void ModalLayer::bringIn(DisplayObject& window, const Entry& entry) {
    mLayer->setVisible(true);
    // A control fixes its size when it reaches the stage.
    mLayer->addChild(&window);

    const bool isScaled = Constants::IS_DESKTOP && !entry.ignoreDesktopScale;
    const double scale = isScaled ? LayoutConstants::DESKTOP_SCALE : 1;
    const Rect stageArea{0, 0, static_cast<double>(Constants::STAGE_WIDTH),
                         static_cast<double>(Constants::STAGE_HEIGHT)};
    // The scale is not applied yet, so the final size is worked out here: a window 400 wide at
    // scale 1.5 takes 600, and on a stage 1000 wide it rests at x = 200.
    Rect rest{.width = window.width() * scale, .height = window.height() * scale};
    rest.x = toInt((stageArea.width - rest.width) / 2);
    rest.y = toInt((stageArea.height - rest.height) / 2) + entry.yOffset;
    if (isScaled)
        window.setScale(scale);

    switch (entry.tweenType) {
    case PopupTweenType::NONE:
        window.setPosition(rest.x, rest.y);
        // With no tween to wait for, this runs before bringIn returns.
        entry.onArrived();
        break;
    case PopupTweenType::SLIDE_RIGHT_TO_LEFT:
    case PopupTweenType::SLIDE_LEFT_TO_RIGHT: {
        const bool fromRight = entry.tweenType == PopupTweenType::SLIDE_RIGHT_TO_LEFT;
        // Starts outside the stage at its final height, so that only x has to move.
        window.setPosition(fromRight ? stageArea.width : -stageArea.width, rest.y);
        mEntryTween = &startEntryTween(window).x(rest.x).onComplete(entry.onArrived);
        break;
    }
    case PopupTweenType::GROW: {
        const Point seed = (entry.growsFromStageCentre ? stageArea : rest).center();
        window.setPosition(seed.x, seed.y);
        // At scale 0 the window is a point at the seed; it spreads from there as scale and
        // position change together.
        window.setScale(0);
        mEntryTween = &startEntryTween(window).scale(scale).moveTo(rest.x, rest.y).onComplete(entry.onArrived);
        juggler().removeTweens(mOverlay);
        // showOverlay may have set the full alpha already; starting again from 0 lets the darkness
        // grow along with the window.
        mOverlay->setAlpha(0);
        startEntryTween(*mOverlay).alpha(entry.overlayAlpha);
        break;
    }
    }
}

void ModalLayer::cancelEntry() {
    // Stops the window's tween only; the overlay's fade is a tween of its own.
    if (mEntryTween)
        mEntryTween->cancel();
}

} // namespace runevale
