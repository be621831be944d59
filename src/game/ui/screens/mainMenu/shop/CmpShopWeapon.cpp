/*
 * Adapts the premium tab to weapons: the panel can both buy and equip, the icons show levels, and
 * the hero tries out the choice.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopWeapon.h"

#include "game/defs/DefPremiumItem.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconWeapon.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsWeapon.h"

namespace runevale {

Ref<ShopDetailsBase> CmpShopWeapon::createDetails() {
    return make<ShopDetailsWeapon>(ShopDetailsBase::ItemCallback{this, &CmpShopWeapon::onPurchasedCB},
                                   equippedCallback());
}

Ref<CmpStoreItemIconBase> CmpShopWeapon::createIcon(const DefPremiumItem& def) const {
    return make<CmpStoreItemIconWeapon>(def);
}

void CmpShopWeapon::poseHero() {
    showEquippedCharacter(PlayerAnimationType::IDLE);
}

void CmpShopWeapon::reactToEquip(const DefPremiumItem& def) {
    // The hero takes the id within the weapon type, while icons are selected by DefId. The weapon
    // changes before the attack starts.
    mHero->changeWeapon(def.IdForType);
    mHero->playAnimation(PlayerAnimationType::ATTACK);
}

} // namespace runevale
