#pragma once

#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"

namespace runevale {

/// The tab of the hero's upgrades, in the order of their ids.
class CmpShopUpgrade : public CmpShopBase {
public:
    explicit CmpShopUpgrade(PurchaseCallback onPurchaseCB)
        : CmpShopBase({"shopkeeper_upgrades", ShopkeeperTutorialType::UPGRADES}, std::move(onPurchaseCB)) {}

protected:
    void addIcons() override;
    Ref<ShopDetailsBase> createDetails() override;
    void clearNewFlags() override;
};

} // namespace runevale
