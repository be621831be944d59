/*
 * Draws an item's picture above its price, both centred on the sprite's own position, and reports
 * clicks to the owner. update() follows the item until it sells out; from then on the hidden price
 * marks the icon as finished, and further updates return at once.
 */
#include "game/ui/battle/CmpMerchantItemIcon.h"

#include "Constants.h"
#include "Globals.h"
#include "engine/controls/Label.h"
#include "engine/controls/PictureButton.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"
#include "framework/ui/UiTheme.h"
#include "game/defs/DefMerchantItem.h"
#include "game/ui/Pictures.h"

namespace runevale {
namespace {

constexpr double PICTURE_CENTER_Y = -8;
constexpr double PRICE_TOP = 9;
constexpr double PRICE_GAP = 1;

} // namespace

CmpMerchantItemIcon::CmpMerchantItemIcon(const DefMerchantItem& merchantItemDef, Callback<> onClickCB)
    : mMerchantItemDef(merchantItemDef), mButton(add<PictureButton>(merchantItemDef.getIconTexture())),
      mPrice(add<Sprite>()) {
    mButton->setScaleWhenDown(1);
    if (Constants::BUTTON_HOVER_GLOW)
        mButton->setGlowColor(UiTheme::GLOW_COLOR);
    // The icon answers the press itself; stopPropagation() keeps the event from listeners further
    // up.
    mButton->addEventListener(Event::TRIGGERED, {this, [onClickCB = std::move(onClickCB)](Event& event) {
                                                     event.stopPropagation();
                                                     onClickCB();
                                                 }});
    showPicture(merchantItemDef.getIconTexture(), PICTURE_CENTER_Y);

    const Ref<Image> gem = mPrice->add<Image>(themePicture("icon_gem_medium"));
    mPriceLabel = mPrice->add<Label>("0", "DescriptionLabel");
    mPriceLabel->setPosition(gem->width() + PRICE_GAP, (gem->height() - mPriceLabel->height()) * 0.5);
    mPrice->setTouchable(false);
    update();
}

void CmpMerchantItemIcon::update() {
    if (!mPrice->visible())
        return;
    if (mMerchantItemDef.isSoldOut()) {
        mPrice->setVisible(false);
        // With no price below it, the sold-out picture is centred on the position instead of 8
        // above it.
        showPicture(themePicture("merchant_shop_soldout"), 0);
        return;
    }
    mPriceLabel->setText(std::to_string(mMerchantItemDef.cost()));
    // Placed anew each time, since the price's width changes with its digits.
    mPrice->setPosition(-mPrice->width() * 0.5, PRICE_TOP);
}

void CmpMerchantItemIcon::showPicture(Texture* picture, double centerY) {
    mButton->setUpTexture(picture);
    // The top left corner lies half a picture back from the centre: 40 by 40 with centerY -8 goes
    // to -20, -28.
    mButton->setPosition(-picture->width() * 0.5, centerY - picture->height() * 0.5);
}

} // namespace runevale
