#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class DefMerchantItem;

/// One of the merchant's wares with its price, centred on its position.
class CmpMerchantItemIcon : public Sprite {
public:
    CmpMerchantItemIcon(const DefMerchantItem& merchantItemDef, Callback<> onClickCB);

    const DefMerchantItem& merchantItemDef() const { return mMerchantItemDef; }
    /// Shows the present price, or that the item has sold out.
    void update();

private:
    void showPicture(Texture* picture, double centerY);

    const DefMerchantItem& mMerchantItemDef;
    Ref<PictureButton> mButton;
    Ref<Sprite> mPrice;
    Ref<Label> mPriceLabel;
};

} // namespace runevale
