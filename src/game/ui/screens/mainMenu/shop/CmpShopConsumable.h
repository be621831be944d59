/*
 * Plugs potion icons, a details panel and the clearing of the new flag into the common tab.
 */
#pragma once

#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"

namespace runevale {

/// The tab of potions.
class CmpShopConsumable : public CmpShopBase {
public:
    // The premium type and the free gems option stay at their defaults.
    explicit CmpShopConsumable(PurchaseCallback onPurchaseCB)
        : CmpShopBase({"shopkeeper_consumables", ShopkeeperTutorialType::POTIONS}, std::move(onPurchaseCB)) {}

protected:
    void addIcons() override;
    Ref<ShopDetailsBase> createDetails() override;
    void clearNewFlags() override;
};

} // namespace runevale
