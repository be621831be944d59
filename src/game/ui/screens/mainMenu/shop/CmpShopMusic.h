#pragma once

#include "game/PremiumItemTypeName.h"
#include "game/ui/screens/mainMenu/shop/CmpShopPremiumBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsMusic.h"

namespace runevale {

/// The tab of music tracks, in editions that have it. The slot records the choice, and no music changes with it.
class CmpShopMusic : public CmpShopPremiumBase {
public:
    CmpShopMusic(PurchaseCallback onPurchaseCB, MortlinShopkeeperRig* hero)
        : CmpShopPremiumBase(PremiumItemTypeName::MUSIC_TRACK, ShopkeeperTutorialType::PREMIUM_MUSIC,
                             std::move(onPurchaseCB), hero) {}

protected:
    Ref<ShopDetailsBase> createDetails() override { return make<ShopDetailsMusic>(equippedCallback()); }
};

} // namespace runevale
