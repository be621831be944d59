/*
 * Adds a bar of purchases, as long as the number available: 2 bought of 5 fills two of five parts.
 */
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconUpgrade.h"

#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemUpgrade.h"

namespace runevale {

CmpStoreItemIconUpgrade::CmpStoreItemIconUpgrade(const DefUpgrade& def)
    : CmpStoreItemIconBase(make<ShopItemUpgrade>(def)), mDef(def), mPurchaseBar(addBar(def.numAvailable())) {
    mPurchaseBar->showDividers();
}

void CmpStoreItemIconUpgrade::update() {
    // Read from the upgrade's data, so a purchase shows at the next update.
    mPurchaseBar->setCurAmount(mDef.upgradeData().NumPurchased);
    CmpStoreItemIconBase::update();
}

} // namespace runevale
