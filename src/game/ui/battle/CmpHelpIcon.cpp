/*
 * Places a help icon and, when it is pressed, plays a click sound and hands the icon itself to the
 * callback, which can read category() and helpId() from it.
 */
#include "game/ui/battle/CmpHelpIcon.h"

#include "PlaySound.h"
#include "engine/data/Numbers.h"
#include "game/ui/Pictures.h"

namespace runevale {

CmpHelpIcon::CmpHelpIcon(Callback<void(CmpHelpIcon&)> onPressCB)
    : PictureButton(battlePicture(PICTURE)), mOnPressCB(std::move(onPressCB)) {
    addEventListener(Event::TRIGGERED, {this, &CmpHelpIcon::triggeredCB});
}

void CmpHelpIcon::setData(double x, double y, HelpCategory category, int helpId) {
    setPosition(toInt(x), toInt(y));
    mCategory = category;
    mHelpId = helpId;
}

void CmpHelpIcon::triggeredCB() {
    playSound("dynamic_help_icon_click");
    mOnPressCB(*this);
}

} // namespace runevale
