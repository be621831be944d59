/*
 * Passes the button's trigger on to the stored callback. Removing the listener leaves that
 * callback in place, so `addClickHandler` can switch the button on again.
 */
#include "game/ui/widgets/CmpMenuButton.h"

namespace runevale {

CmpMenuButton::CmpMenuButton(std::string_view styleName, ClickCallback onClickCB, int width, int height)
    : Button(styleName), mOnClickCB(std::move(onClickCB)) {
    setSize(width, height);
    addClickHandler();
}

void CmpMenuButton::addClickHandler() {
    addEventListener(Event::TRIGGERED, {this, &CmpMenuButton::clickCB});
}

void CmpMenuButton::removeClickHandler() {
    removeEventListener(Event::TRIGGERED, {this, &CmpMenuButton::clickCB});
}

} // namespace runevale
