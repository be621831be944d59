#pragma once

#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsPremiumBase.h"

namespace runevale {

class MortlinShopkeeperRig;

/// A tab of things that play unlocks, of which exactly one is equipped. It lists the locked ones too, and the hero
/// stands in the shopkeeper's place.
class CmpShopPremiumBase : public CmpShopBase {
public:
    void onShopOpened() override;

protected:
    CmpShopPremiumBase(const char* premiumItemType, ShopkeeperTutorialType tutorialType, PurchaseCallback onPurchaseCB,
                       MortlinShopkeeperRig* hero, bool offersFreeGems = false);

    void addIcons() override;
    void clearNewFlags() override;
    virtual Ref<CmpStoreItemIconBase> createIcon(const DefPremiumItem& def) const;
    /// As the tab opens: by default the equipped character, pondering.
    virtual void poseHero();
    /// By default the hero is pleased with the choice.
    virtual void reactToEquip(const DefPremiumItem& def);

    /// For the details panel.
    ShopDetailsPremiumBase::EquippedCallback equippedCallback() { return {this, &CmpShopPremiumBase::onEquippedCB}; }
    void showEquippedCharacter(std::string_view animation);

    Ref<MortlinShopkeeperRig> mHero;

private:
    void onEquippedCB(const DefPremiumItem& def);
};

} // namespace runevale
