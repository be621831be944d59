/*
 * Fills the potion tab: one icon for a potion whose tier the save has reached, and a details panel
 * that reports purchases to this tab. The icons hold a ShopItemConsumable, which the panel and the
 * purchase callback work on.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopConsumable.h"

#include "Globals.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemConsumable.h"

namespace runevale {

void CmpShopConsumable::addIcons() {
    const auto isOpen = [](const DefConsumable& potion) {
        // The limit is inclusive: with a maximum tier of 2, a tier 2 potion is listed and a tier 3
        // one is not.
        return potion.ConsumableTier <= shopperSave().ConsumableStoreMaxTier;
    };
    for (const DefConsumable* potion :
         listDefs(Globals::GameData->getConsumableDefs(), &DefConsumable::DisplayOrder, isOpen))
        addIcon(make<CmpStoreItemIconBase>(make<ShopItemConsumable>(*potion)));
}

Ref<ShopDetailsBase> CmpShopConsumable::createDetails() {
    return make<ShopDetailsBase>(ShopDetailsBase::ItemCallback{this, &CmpShopConsumable::onPurchasedCB},
                                 "consumable_sold_out");
}

void CmpShopConsumable::clearNewFlags() {
    Globals::PlayerData->setNewFlagConsumables(false);
}

} // namespace runevale
