/*
 * Declares the weapon tab, which replaces the premium tab's icon, opening pose and reaction to
 * equipping.
 */
#pragma once

#include "game/PremiumItemTypeName.h"
#include "game/ui/screens/mainMenu/shop/CmpShopPremiumBase.h"

namespace runevale {

/// The tab of weapons, any of which goes with any character.
class CmpShopWeapon : public CmpShopPremiumBase {
public:
    // The last argument turns on free gems, which the premium base leaves off by default.
    CmpShopWeapon(PurchaseCallback onPurchaseCB, MortlinShopkeeperRig* hero)
        : CmpShopPremiumBase(PremiumItemTypeName::CHAR_WEAPON, ShopkeeperTutorialType::PREMIUM_WEAPONS,
                             std::move(onPurchaseCB), hero, true) {}

protected:
    // This panel needs a purchase callback besides the equipped one.
    Ref<ShopDetailsBase> createDetails() override;
    Ref<CmpStoreItemIconBase> createIcon(const DefPremiumItem& def) const override;
    void poseHero() override;
    void reactToEquip(const DefPremiumItem& def) override;
};

} // namespace runevale
