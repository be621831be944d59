#pragma once

#include "game/ui/screens/mainMenu/shop/ShopDetailsPremiumBase.h"

namespace runevale {

/// A weapon's details: UPGRADE over EQUIP once it is unlocked. Each level is confirmed first.
class ShopDetailsWeapon : public ShopDetailsPremiumBase {
public:
    ShopDetailsWeapon(ItemCallback purchasedCB, EquippedCallback equippedCB)
        : ShopDetailsPremiumBase(std::move(purchasedCB), std::move(equippedCB), {}, "mortlin_pull_out_weapon") {}

protected:
    void draw() override;
    void onPurchaseClickedCB() override;

private:
    void placeUnlockCondition();
};

} // namespace runevale
