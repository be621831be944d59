#pragma once

#include "game/PremiumItemTypeName.h"
#include "game/ui/screens/mainMenu/shop/CmpShopPremiumBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsTileset.h"

namespace runevale {

/// The tab of the board's looks. The next battle loads the equipped one.
class CmpShopTileset : public CmpShopPremiumBase {
public:
    CmpShopTileset(PurchaseCallback onPurchaseCB, MortlinShopkeeperRig* hero)
        : CmpShopPremiumBase(PremiumItemTypeName::GAME_TILESET, ShopkeeperTutorialType::PREMIUM_TILESETS,
                             std::move(onPurchaseCB), hero) {}

protected:
    Ref<ShopDetailsBase> createDetails() override { return make<ShopDetailsTileset>(equippedCallback()); }
};

} // namespace runevale
