#pragma once

#include "game/PremiumItemTypeName.h"
#include "game/ui/screens/mainMenu/shop/CmpShopPremiumBase.h"

namespace runevale {

/// The tab of playable characters. The hero figure shows whichever was touched last.
class CmpShopCharacter : public CmpShopPremiumBase {
public:
    CmpShopCharacter(PurchaseCallback onPurchaseCB, MortlinShopkeeperRig* hero)
        : CmpShopPremiumBase(PremiumItemTypeName::CHARACTER, ShopkeeperTutorialType::PREMIUM_CHARACTERS,
                             std::move(onPurchaseCB), hero) {}

protected:
    Ref<ShopDetailsBase> createDetails() override;
    void onIconClickedCB(CmpStoreItemIconBase& icon) override;
    void poseHero() override;
    void reactToEquip(const DefPremiumItem& def) override;

private:
    void showCharacter(const ShopItem& item);
};

} // namespace runevale
