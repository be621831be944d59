/*
 * Shows one merchant item and sells it. initialize() builds the button and labels, while draw()
 * fills them in from the current item, so setMerchantItemDef() and purchaseItem() both call
 * invalidate(). The buy button and the owner's key handling share purchaseItem(), which checks for
 * itself whether the sale is possible.
 */
#include "game/ui/battle/CmpMerchantItemDetails.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/defs/DefMerchantItem.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

namespace runevale {
namespace {

constexpr double PADDING = 5;
constexpr double TEXT_LEFT = 8;

} // namespace

CmpMerchantItemDetails::CmpMerchantItemDetails(const DefMerchantItem& merchantItemDef,
                                               PurchasedCallback itemPurchasedCB, double bgWidth, double bgHeight)
    : mMerchantItemDef(&merchantItemDef), mItemPurchasedCB(std::move(itemPurchasedCB)) {
    setSize(bgWidth, bgHeight);
}

void CmpMerchantItemDetails::initialize() {
    addChild(Globals::Theme->createScale9ImageRendererBg2(ownWidth(), ownHeight()));

    mBuyButton = add<Button>("ButtonBuy");
    mBuyButton->setLabel(Localize("button_buy"));
    mBuyButton->SoundName = "purchase";
    mBuyButton->setSize(LayoutConstants::STANDARD_BUTTON_WIDTH, LayoutConstants::STANDARD_BUTTON_HEIGHT);
    mBuyButton->setPosition(ownWidth() - mBuyButton->width() - PADDING, (ownHeight() - mBuyButton->height()) * 0.5);
    mBuyButton->addEventListener(Event::TRIGGERED, {this, &CmpMerchantItemDetails::purchaseItem});

    mTitleLabel = add<Label>("", "DescriptionLabel");
    mTitleLabel->setTextFormat(Globals::Theme->GoldBitmapFontFormat);
    mDescriptionLabel = add<Label>("", "DescriptionLabel");
    // The text ends PADDING short of the button, so the button must have its size and place first.
    mDescriptionLabel->wrapTo(mBuyButton->x() - TEXT_LEFT - PADDING);
}

void CmpMerchantItemDetails::draw() {
    mTitleLabel->setText(mMerchantItemDef->name());
    mDescriptionLabel->setText(mMerchantItemDef->isSoldOut() ? Localize("merchant_item_sold_out")
                                                             : mMerchantItemDef->description());
    // Centres title and description as one block, hence only after both texts are set: in a height
    // of 50, labels 10 and 20 high start at y = 10.
    mTitleLabel->setPosition(TEXT_LEFT, (ownHeight() - mTitleLabel->height() - mDescriptionLabel->height()) * 0.5);
    mDescriptionLabel->setPosition(TEXT_LEFT, mTitleLabel->y() + mTitleLabel->height());
    mBuyButton->setEnabled(canPurchaseSelectedItem());
}

void CmpMerchantItemDetails::setMerchantItemDef(const DefMerchantItem& merchantItemDef) {
    // Only the address is kept, so the item must live for as long as it is shown here.
    mMerchantItemDef = &merchantItemDef;
    invalidate();
}

bool CmpMerchantItemDetails::canPurchaseSelectedItem() const {
    // A cost equal to the gems held can still be paid.
    return !mMerchantItemDef->isSoldOut() && mMerchantItemDef->cost() <= Globals::PlayerInstance->Gems;
}

bool CmpMerchantItemDetails::purchaseItem() {
    if (!canPurchaseSelectedItem())
        return false;
    mMerchantItemDef->applyItem();
    // The cost is read and charged before mItemPurchasedCB raises the purchase count.
    CurrentBattle::hud().playerHud()->spendGems(mMerchantItemDef->cost());
    mItemPurchasedCB(*mMerchantItemDef);
    invalidate();
    return true;
}

} // namespace runevale
