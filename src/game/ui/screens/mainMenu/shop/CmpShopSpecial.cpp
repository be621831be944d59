/*
 * Fills the tab of special items: one icon for an item whose tier the save has reached, and a
 * details panel that reports purchases to this tab. The icons hold a ShopItemSpecial, which
 * carries the definition on to the panel.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopSpecial.h"

#include "Globals.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemSpecial.h"

namespace runevale {

void CmpShopSpecial::addIcons() {
    const auto isOpen = [](const DefSpecial& special) {
        // Inclusive as well: a maximum of 1 lists tiers up to and including 1, and holds back tier
        // 2.
        return special.SpecialTier <= shopperSave().SpecialStoreMaxSpecialTier;
    };
    for (const DefSpecial* special : listDefs(Globals::GameData->getSpecialDefs(), &DefSpecial::DisplayOrder, isOpen))
        addIcon(make<CmpStoreItemIconBase>(make<ShopItemSpecial>(*special)));
}

Ref<ShopDetailsBase> CmpShopSpecial::createDetails() {
    return make<ShopDetailsBase>(ShopDetailsBase::ItemCallback{this, &CmpShopSpecial::onPurchasedCB},
                                 "special_item_purchased");
}

void CmpShopSpecial::clearNewFlags() {
    Globals::PlayerData->setNewFlagSpecialItems(false);
}

} // namespace runevale
