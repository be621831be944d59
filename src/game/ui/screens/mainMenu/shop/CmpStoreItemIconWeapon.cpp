/*
 * Adds a level bar to the premium icon, with the weapon's highest level as its full length.
 */
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconWeapon.h"

#include "game/data/DataPremiumItem.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemWeapon.h"

namespace runevale {

CmpStoreItemIconWeapon::CmpStoreItemIconWeapon(const DefPremiumItem& def)
    : CmpStoreItemIconPremium(make<ShopItemWeapon>(def)), mLevelBar(addBar(def.MaxLevel)) {
    mLevelBar->showDividers();
}

void CmpStoreItemIconWeapon::update() {
    const DataPremiumItem& weapon = mDef.premiumItemData();
    // A locked weapon has no level to show, so its bar is hidden; the first update after unlocking
    // brings it up.
    mLevelBar->setVisible(weapon.IsUnlocked);
    mLevelBar->setCurAmount(weapon.CurrentLevel);
    CmpStoreItemIconPremium::update();
}

} // namespace runevale
