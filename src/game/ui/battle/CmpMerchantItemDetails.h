#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefMerchantItem;

/// The name and description of the merchant's selected item, and the button that buys it.
class CmpMerchantItemDetails : public Control {
public:
    using PurchasedCallback = Callback<void(const DefMerchantItem&)>;

    CmpMerchantItemDetails(const DefMerchantItem& merchantItemDef, PurchasedCallback itemPurchasedCB, double bgWidth,
                           double bgHeight);

    void setMerchantItemDef(const DefMerchantItem& merchantItemDef);
    /// Asks the item and the hero's purse, as the button may be a frame behind them.
    bool canPurchaseSelectedItem() const;
    /// Returns whether it could be bought.
    bool purchaseItem();

private:
    void initialize() override;
    void draw() override;

    const DefMerchantItem* mMerchantItemDef;
    PurchasedCallback mItemPurchasedCB;
    Ref<Label> mTitleLabel;
    Ref<Label> mDescriptionLabel;
    Ref<Button> mBuyButton;
};

} // namespace runevale
