/*
 * Plugs icons, a details panel and the clearing of the new flag for special items into the common
 * tab.
 */
#pragma once

#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"

namespace runevale {

/// The tab of special items.
class CmpShopSpecial : public CmpShopBase {
public:
    // Leaves the premium type and free gems at their defaults.
    explicit CmpShopSpecial(PurchaseCallback onPurchaseCB)
        : CmpShopBase({"shopkeeper_special", ShopkeeperTutorialType::SPECIAL_ITEMS}, std::move(onPurchaseCB)) {}

protected:
    void addIcons() override;
    Ref<ShopDetailsBase> createDetails() override;
    void clearNewFlags() override;
};

} // namespace runevale
