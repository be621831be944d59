/*
 * Gives the shop's code one way to reach the active save, build themed backgrounds and bars, fit
 * labels and open dialogs. `shopperSave` dereferences the active slot without a test, so a save
 * must be active before it is called.
 */
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

#include "Globals.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

namespace runevale {

GameSave& shopperSave() {
    return *Globals::PlayerData->ActiveGameSave;
}

Ref<NineSliceImage> addPanelBackground(Sprite& parent, double width, double height) {
    Ref<NineSliceImage> background = Globals::Theme->createScale9ImageRendererBg(width, height);
    background->setTouchable(false);
    parent.addChild(background);
    return background;
}

Ref<ProgressBarHorizontal> addShopBar(Sprite& parent, int maxAmount, int width) {
    return parent.add<ProgressBarHorizontal>(0, maxAmount, ProgressBarSize::SHOP, ProgressBarFillColor::GREEN, width,
                                             false, Globals::Theme->Atlas);
}

void shrinkToFit(Label& label, double width) {
    const double textWidth = label.textSize().width;
    // The scale is set in both cases, so a label once shrunk returns to full size for a shorter
    // text. For a width of 110, a text 220 wide gets 0.5 and one 80 wide gets 1.
    label.setScale(textWidth > width ? width / textWidth : 1);
}

void showShopDialog(DisplayObject* dialog) {
    ModalDialogManager::getInstance().showDialog(dialog, true, PopupTweenType::GROW);
}

} // namespace runevale
