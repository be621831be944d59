/*
 * Lays an invisible shield over the whole stage and turns a touch on it, or one of a few keys,
 * into `CLICK_SHIELD_TOUCHED`. Both inputs meet in `requestContinue`, which lets the event out
 * only while the shield and any continue label are visible. Visibility is thus the single switch
 * for input: subclasses flip it with `showClickShield`, and the starting delay works by hiding the
 * label.
 */
#include "game/ui/popups/PopupClickToContinueBase.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/data/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/ui/WindowParts.h"
#include "game/ui/widgets/CmpPlatedLabel.h"

#include <algorithm>
#include <array>

namespace runevale {

namespace {

/// A delay up to this long counts as none.
constexpr double MIN_DELAY_SECONDS = 0.1;
constexpr std::array<int, 5> CONTINUE_KEYS{KeyCode::SPACE, KeyCode::ENTER, KeyCode::BACKSPACE, KeyCode::SHIFT,
                                           KeyCode::CONTROL};
constexpr CmpPlatedLabel::Margins CONTINUE_PLATE_MARGINS{.across = 10, .top = 2, .bottom = 2};

} // namespace

PopupClickToContinueBase::PopupClickToContinueBase(std::shared_ptr<PopupDataBase> popupData, bool showContinueLabel,
                                                   double delayBeforeClicksCount)
    : PopupBase(std::move(popupData)), mShowContinueLabel(showContinueLabel),
      mDelayBeforeClicksCount(delayBeforeClicksCount) {
    if (Constants::ALLOW_KEYBOARD)
        runtime().rawKeys().addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupClickToContinueBase::keyDownCB});
}

void PopupClickToContinueBase::initialize() {
    // The division makes up for the popup's desktop scale: at a scale of 2, a shield of half the
    // stage's size covers all of it.
    const double scale = Constants::IS_DESKTOP ? LayoutConstants::DESKTOP_SCALE : 1;
    mClickShield = add<Quad>(Constants::STAGE_WIDTH / scale, Constants::STAGE_HEIGHT / scale, BLACK);
    // It is made transparent and not hidden, because `requestContinue` takes a hidden shield to
    // mean that input is locked.
    mClickShield->setAlpha(0);
    mClickShield->addEventListener(TouchEvent::TOUCH, {this, &PopupClickToContinueBase::clickShieldTouchCB});
    if (mShowContinueLabel)
        addContinueLabel();
}

void PopupClickToContinueBase::addContinueLabel() {
    const bool hasMouse =
        Constants::PLATFORM_TYPE == PlatformType::DESKTOP || Constants::PLATFORM_TYPE == PlatformType::WEB;
    // It stands on the dimmed board, whose letters would show through its own.
    mContinueLabel =
        add<CmpPlatedLabel>(Localize(hasMouse ? "click_to_continue" : "touch_to_continue"), "", CONTINUE_PLATE_MARGINS);
    mContinueLabel->pulse();
    // Hiding the label also holds back touches and keys until the delay has passed. The delay acts
    // through the label, so it has no effect on a popup without one.
    if (mDelayBeforeClicksCount > MIN_DELAY_SECONDS) {
        mContinueLabel->setVisible(false);
        juggler().delayCall({this, [this] { mContinueLabel->setVisible(true); }}, mDelayBeforeClicksCount);
    }
}

void PopupClickToContinueBase::draw() {
    // The shield is wider than most popups, so its x is usually negative: for a popup of 360 and a
    // shield of 800 it is -220.
    centerDown(*mClickShield, *this, (ownWidth() - mClickShield->width()) / 2);
    if (mContinueLabel)
        centerAcross(*mContinueLabel, *this, ownHeight() + FOOTER_GAP);
}

void PopupClickToContinueBase::showClickShield(bool show) {
    mClickShield->setVisible(show);
    if (mContinueLabel)
        mContinueLabel->setVisible(show);
}

void PopupClickToContinueBase::addChildBelowClickShield(DisplayObject* child) {
    // Inserting at the shield's own index pushes the shield one place up, so it stays above the
    // new child and goes on catching touches.
    addChildAt(child, getChildIndex(mClickShield));
}

void PopupClickToContinueBase::clickShieldTouchCB(TouchEvent& event) {
    // Only the start of a touch counts, so moving or lifting the finger sends no second event.
    if (event.getTouch(mClickShield, TouchPhase::Began))
        requestContinue();
}

void PopupClickToContinueBase::keyDownCB(KeyboardEvent& event) {
    // A tutorial above the popup keeps keys from it just as it does touches.
    if (!event.isRepeat && std::ranges::count(CONTINUE_KEYS, event.keyCode) > 0 &&
        !ModalDialogManager::getInstance().dialogIsShowing())
        requestContinue();
}

void PopupClickToContinueBase::requestContinue() {
    // Keys are listened for from the constructor on, so this can run before `initialize` has made
    // the shield; the null check covers that time.
    const bool isReady = mClickShield && mClickShield->visible() && (!mContinueLabel || mContinueLabel->visible());
    // A popup already on its way out ignores further input, which keeps one popup from being
    // dismissed twice.
    if (isReady && !popupData().IsBeingDismissed)
        dispatchEventWith(CLICK_SHIELD_TOUCHED);
}

void PopupClickToContinueBase::dismiss() {
    PopupManager::getInstance().dismissPopup();
}

} // namespace runevale
