/*
 * Puts popups on a modal layer, either built from a queue of functions or handed in by the caller.
 * Both ways meet in present, which disposes of the popup it replaces, raises the overlay and has
 * the layer bring the window in; dismissPopup reverses this and goes on to the next in the queue.
 * While mFatalMessage is not empty, the ordinary calls to show or dismiss are turned away, and the
 * fatal popup reaches present by its own path. The layer and the click shield are set up in init,
 * which has to come first.
 */
#include "framework/ui/PopupManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/core/RunState.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameRoot.h"
#include "game/ui/popups/PopupShowTextInfo.h"

#include <fmt/format.h>
#include <limits>

namespace runevale {

PopupManager& PopupManager::getInstance() {
    struct Instance : PopupManager {};
    return runState<Instance>();
}

void PopupManager::init(Sprite* renderLayer) {
    mLayer.init(renderLayer);
    mQueue.clear();
    mClickShield = make<Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, BLACK);
    mClickShield->setAlpha(0);
    mClickShield->addEventListener(TouchEvent::TOUCH, {this, &PopupManager::clickShieldTouchCB});
}

void PopupManager::show() {
    if (isShowingFatalMessage())
        return;
    if (mQueue.empty()) {
        // The callback is taken out of the member before it runs, so it fires once, and one that
        // it sets itself is kept for the next time.
        std::exchange(mOnQueueEmptiedCB, {})();
        return;
    }
    // Taken off the queue before it is built, so a popup that queues others while being
    // constructed does not disturb its own entry.
    const auto build = std::move(mQueue.front());
    mQueue.pop_front();
    const Ref<PopupBase> popup = build();
    const PopupDataBase& options = popup->popupData();
    showPopup(popup, options.ShowDarknessOverlay, options.DarknessOverlayAlpha, nullptr, 0, options.IgnoreDesktopScale);
}

void PopupManager::showPopup(PopupBase* popup, bool showDarknessOverlay, double darknessOverlayAlpha,
                             DisplayObject* spriteToHide, double yOffset, bool ignoreDesktopScale) {
    if (isShowingFatalMessage()) {
        // The popup will not be shown, so it is disposed of here instead of being left with the
        // caller.
        popup->dispose();
        return;
    }
    ModalLayer::Entry entry{.tweenType = popup->popupData().TweenType,
                            .overlayAlpha = darknessOverlayAlpha,
                            .yOffset = yOffset,
                            .ignoreDesktopScale = ignoreDesktopScale,
                            .growsFromStageCentre = true};
    // Hidden on arrival and not before, so that the sprite stays in view while the window is still
    // growing.
    if (spriteToHide)
        entry.onArrived = {spriteToHide, [spriteToHide] { spriteToHide->setVisible(false); }};
    present(*popup, showDarknessOverlay, entry);
}

void PopupManager::present(PopupBase& popup, bool showDarknessOverlay, const ModalLayer::Entry& entry) {
    if (PopupBase* replaced = mActivePopup) {
        Utils::logInfo(fmt::format("PopupManager.showPopup called, another popup was still being displayed, so "
                                   "cleaning up current popup (type: {})",
                                   Utils::typeName(typeid(*replaced))));
        mActivePopup.disposeAndReset();
    }
    // The overlay goes on top of the layer first and the window then above it. In the other order
    // the overlay would cover the window and catch its touches.
    if (showDarknessOverlay)
        mLayer.showOverlay(entry.overlayAlpha);
    mActivePopup = &popup;
    mLayer.bringIn(popup, entry);
}

void PopupManager::dismissPopup() {
    if (isShowingFatalMessage())
        return;
    mLayer.hideOverlay();
    // The member is emptied before the popup leaves, so that show can present the next one while
    // this one still slides out.
    if (const Ref<PopupBase> popup = std::exchange(mActivePopup, nullptr)) {
        // A popup dismissed while still coming in would otherwise be moved by two tweens at once.
        mLayer.cancelEntry();
        const PopupTweenType tweenType = popup->popupData().TweenType;
        if (tweenType == PopupTweenType::NONE || tweenType == PopupTweenType::GROW)
            remove(*popup);
        else
            slideOut(*popup);
    }
    show();
}

void PopupManager::slideOut(PopupBase& popup) {
    popup.popupData().IsBeingDismissed = true;
    // SLIDE_RIGHT_TO_LEFT carries on to the left, to minus one stage width; the other sliding
    // types leave to the right.
    const bool toLeft = popup.popupData().TweenType == PopupTweenType::SLIDE_RIGHT_TO_LEFT;
    juggler()
        .tween(popup, ModalLayer::TWEEN_TIME_SECONDS)
        .x(toLeft ? -Constants::STAGE_WIDTH : Constants::STAGE_WIDTH)
        .ease(Ease::Out)
        .onComplete({this, [this, &popup] { remove(popup); }});
}

void PopupManager::remove(PopupBase& popup) {
    popup.dispose();
    // After a slide another popup may already be active, and the layer must then stay visible for
    // it.
    mLayer.sprite().setVisible(isActivePopup());
}

void PopupManager::showFatalMessage(const std::string& message, bool quitButtonOnDesktop) {
    // An error that comes back in every frame must not keep its popup from growing.
    if (std::exchange(mFatalMessage, message) == message)
        return;
    mFatalMessageHasQuitButton = quitButtonOnDesktop && Constants::IS_DESKTOP;

    // Keys would otherwise still reach the screen below; only the window's own key goes on, and those that scroll the
    // message.
    runtime().rawKeys().addEventListener(KeyboardEvent::KEY_DOWN,
                                         {this,
                                          [this](KeyboardEvent& key) {
                                              key.stopImmediatePropagation();
                                              // mFatalPopup is still empty while the popup waits
                                              // for the theme; a key then goes straight to the
                                              // window mode check.
                                              if (mFatalPopup && mFatalPopup->scrollByKey(key.keyCode))
                                                  return;
                                              if (Globals::Game)
                                                  Globals::Game->onWindowModeKey(key);
                                          }},
                                         std::numeric_limits<int>::max());
    // The first save comes just before the theme, in the same event.
    if (Globals::Theme)
        presentFatalMessage();
    else
        juggler().delayCall({this, &PopupManager::presentFatalMessage}, 0);
}

void PopupManager::presentFatalMessage() {
    // The text comes from the member because this may run as a delayed call; it shows the message
    // that is current by then.
    auto options = std::make_shared<PopupDataShowTextInfo>(mFatalMessage, PopupTweenType::GROW);
    options->AllowClickToContinue = false;
    options->ShowQuitGameButton = mFatalMessageHasQuitButton;
    const Ref<PopupShowTextInfo> popup = make<PopupShowTextInfo>(options);
    mFatalPopup = popup.get();
    // Calls present directly, since showPopup would dispose of the popup while a fatal message is
    // set.
    present(*popup, true, {.tweenType = options->TweenType, .growsFromStageCentre = true});
}

void PopupManager::showClickShield(bool dismissOnClick, Callback<> clickCallback) {
    if (isShowingFatalMessage())
        return;
    mClickShieldDismissOnClick = dismissOnClick;
    mClickShieldClickCallback = std::move(clickCallback);
    mLayer.sprite().addChild(mClickShield);
}

void PopupManager::hideClickShield() {
    mLayer.sprite().removeChild(mClickShield);
    mClickShieldClickCallback = {};
}

void PopupManager::clickShieldTouchCB(TouchEvent& event) {
    // Only the start of a touch counts, so a press that moves and ends on the shield makes one
    // call.
    if (!event.getTouch(mClickShield, TouchPhase::Began))
        return;
    // Runs before the shield is hidden, because hideClickShield clears the callback.
    mClickShieldClickCallback();
    if (mClickShieldDismissOnClick)
        hideClickShield();
}

} // namespace runevale
