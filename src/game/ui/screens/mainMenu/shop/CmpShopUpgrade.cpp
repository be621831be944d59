/*
 * Fills the upgrade tab straight from the definitions, without a separate sort, and gives it a
 * details panel that reports purchases to this tab. The icon makes its own shop item from the
 * definition.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopUpgrade.h"

#include "Globals.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconUpgrade.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

void CmpShopUpgrade::addIcons() {
    for (const auto& [id, upgrade] : Globals::GameData->getUpgradeDefs())
        if (upgrade.UpgradeTier <= shopperSave().UpgradesStoreMaxUpgradeTier)
            addIcon(make<CmpStoreItemIconUpgrade>(upgrade));
}

Ref<ShopDetailsBase> CmpShopUpgrade::createDetails() {
    return make<ShopDetailsBase>(ShopDetailsBase::ItemCallback{this, &CmpShopUpgrade::onPurchasedCB},
                                 "special_item_purchased");
}

void CmpShopUpgrade::clearNewFlags() {
    Globals::PlayerData->setNewFlagUpgrades(false);
}

} // namespace runevale
