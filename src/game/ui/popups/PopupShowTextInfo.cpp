/*
 * Shows a message in a window that grows with its text up to MAX_HEIGHT_WITHOUT_SCROLLING.
 * initialize measures the text before it draws the frame, and past that height makeScrollable
 * moves the label into a scroll container. From then on keys reach the text through scrollByKey,
 * and scrollerTouchCB decides whether a touch was a drag or a request to continue.
 */
#include "game/ui/popups/PopupShowTextInfo.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "Shell.h"
#include "engine/controls/Label.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/data/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/runtime/Runtime.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"

#include <algorithm>
#include <cmath>

namespace runevale {

namespace {

constexpr int CENTERED_TEXT_EXTRA_WIDTH = 40;
constexpr int SCROLL_BAR_ROOM = 10;
constexpr int QUIT_BUTTON_WIDTH = 150;
constexpr int QUIT_BUTTON_HEIGHT = 40;

} // namespace

PopupShowTextInfo::PopupShowTextInfo(const std::shared_ptr<PopupDataShowTextInfo>& popupData)
    : PopupClickToContinueBase(popupData, popupData->AllowClickToContinue) {
    if (popupData->AllowClickToContinue)
        addEventListener(CLICK_SHIELD_TOUCHED, {this, &PopupShowTextInfo::dismiss});
    // The keys come from the runtime rather than from this popup, so they do not depend on what
    // has the focus.
    runtime().rawKeys().addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupShowTextInfo::keyDownCB});
}

void PopupShowTextInfo::initialize() {
    const auto& options = popupData<PopupDataShowTextInfo>();
    const Ref<Label> message = addLabel(*this, options.Message, "DescriptionLabel");
    double width = LayoutConstants::QUEST_WIDTH;
    // Centred text keeps its own line breaks and sets the window's width: its own width + 50 + 40.
    // Other text is wrapped to the fixed width less both gaps, which has to happen before its
    // height is read.
    if (options.CenterText)
        width = message->width() + 2 * SIDE_GAP + CENTERED_TEXT_EXTRA_WIDTH;
    else
        message->wrapTo(width - 2 * SIDE_GAP);
    const double fullHeight = message->height() + 2 * SIDE_GAP;
    // A text 100 high needs 150 and fits. One 200 high needs 250, so the window stops at 182 and
    // leaves a view of 132 for the scroller.
    const double height = std::min<double>(fullHeight, MAX_HEIGHT_WITHOUT_SCROLLING);
    // The QUIT button stands inside the window, under the text, so that it reads as the message's own answer.
    const double frameHeight = options.ShowQuitGameButton ? height + QUIT_BUTTON_HEIGHT + FOOTER_GAP : height;
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame3(width, frameHeight));
    centerAcross(*message, *this, SIDE_GAP);

    PopupClickToContinueBase::initialize();
    if (fullHeight > height)
        makeScrollable(*message, height - 2 * SIDE_GAP);
    if (options.ShowQuitGameButton)
        addQuitButton(height - FOOTER_GAP);
}

void PopupShowTextInfo::makeScrollable(Label& message, double viewHeight) {
    mScroller = add<ScrollContainer>();
    mScroller->setPosition(SIDE_GAP, SIDE_GAP);
    // Whole lines, so that the last one in view is not cut through and misread, and a page key keeps them whole.
    const double lineHeight = message.height() / std::max(message.numLines(), 1);
    mScroller->setSize(message.width() + SCROLL_BAR_ROOM,
                       std::max(std::floor(viewHeight / lineHeight), 1.0) * lineHeight);
    mScroller->setArrowStep(lineHeight);
    mScroller->setSnapToPixels(true);
    UiTheme::setScrollProperties(*mScroller);
    // The label changes parents here, so its position now counts from the scroller's corner and is
    // set back to zero.
    mScroller->addChild(&message);
    message.setPosition(0, 0);
    mScroller->addEventListener(ScrollContainer::SCROLL_START, {this, [this] { mTextWasDragged = true; }});
    mScroller->addEventListener(TouchEvent::TOUCH, {this, &PopupShowTextInfo::scrollerTouchCB});
}

bool PopupShowTextInfo::scrollByKey(int keyCode) {
    return Constants::ALLOW_KEYBOARD && mScroller && mScroller->scrollByKey(keyCode);
}

void PopupShowTextInfo::keyDownCB(KeyboardEvent& event) {
    // A tutorial above the popup keeps keys from it just as it does touches.
    if (!ModalDialogManager::getInstance().dialogIsShowing() && scrollByKey(event.keyCode))
        event.stopPropagation();
}

void PopupShowTextInfo::scrollerTouchCB(TouchEvent& event) {
    // A touch that lands while the text is still moving counts as a drag from the start, so
    // stopping the text does not also continue.
    if (event.getTouch(this, TouchPhase::Began))
        mTextWasDragged = static_cast<ScrollContainer*>(event.currentTarget)->isScrolling();
    else if (event.getTouch(this, TouchPhase::Ended) && !mTextWasDragged)
        requestContinue();
}

void PopupShowTextInfo::addQuitButton(double y) {
    const CmpMenuButton::ClickCallback quitCB{this, [] { Constants::MAIN_CLASS->quitApp(); }};
    const Ref<Button> quit =
        add<CmpMainButtonWithLabel>(Localize("button_quit"), quitCB, QUIT_BUTTON_WIDTH, QUIT_BUTTON_HEIGHT);
    centerAcross(*quit, *this, y);
}

} // namespace runevale
