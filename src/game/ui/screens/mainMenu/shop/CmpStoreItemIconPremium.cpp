/*
 * Adds an equipped mark that follows the item's data at an update.
 */
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconPremium.h"

#include "engine/display/Image.h"
#include "game/data/DataPremiumItem.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemPremium.h"

namespace runevale {

CmpStoreItemIconPremium::CmpStoreItemIconPremium(ShopItemPremium* item)
    : CmpStoreItemIconBase(item), mDef(item->def()), mEquippedMark(addEquippedMark()) {}

void CmpStoreItemIconPremium::update() {
    mEquippedMark->setVisible(mDef.premiumItemData().IsEquipped);
    CmpStoreItemIconBase::update();
    // The base skips the label once an item is sold out; here it follows the flag even then.
    updateNewLabel();
}

} // namespace runevale
