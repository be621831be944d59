/*
 * Opens a callout at the icon on each click. The text stays in the icon, since each click builds
 * new content from it.
 */
#include "game/ui/widgets/CmpMenuHelpIcon.h"

#include "PlaySound.h"
#include "engine/controls/Callout.h"
#include "game/ui/Pictures.h"
#include "game/ui/widgets/CmpCalloutWithLabel.h"

namespace runevale {

CmpMenuHelpIcon::CmpMenuHelpIcon(std::string text)
    : PictureButton(menuPicture("menu_help_icon")), mText(std::move(text)) {
    addEventListener(Event::TRIGGERED, {this, &CmpMenuHelpIcon::clickCB});
}

void CmpMenuHelpIcon::clickCB() {
    playSound("button_click");
    Callout::show(make<CmpCalloutWithLabel>(mText), this);
}

} // namespace runevale
