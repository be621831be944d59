/*
 * Adds levels bought with gems to an item that play unlocks, so both the lock and the level shape
 * its texts.
 */
#include "game/ui/screens/mainMenu/shop/items/ShopItemWeapon.h"

#include "Localize.h"
#include "Utils.h"
#include "game/data/GameSave.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

std::string ShopItemWeapon::description() const {
    const DataPremiumItem& weapon = mDef.premiumItemData();
    const std::string text = ShopItemPremium::description();
    // This test comes first because a weapon at its last level has no next one to describe.
    if (weapon.soldOut())
        return text + '\n' + Localize("premium_item_fully_upgraded");
    if (!weapon.IsUnlocked)
        return text;
    return text + '\n' +
           Localize("premium_item_desc_next", {{"[desc]", mDef.getUpgradeDescription(weapon.CurrentLevel)}});
}

bool ShopItemWeapon::isSoldOut() const {
    return mDef.premiumItemData().soldOut();
}

std::optional<std::string> ShopItemWeapon::statusText() const {
    // An unlocked weapon with levels left gives no text, which leaves the icon to show the price.
    return mDef.premiumItemData().IsUnlocked ? ShopItem::statusText() : ShopItemPremium::statusText();
}

int ShopItemWeapon::purchase() {
    Utils::logInfo("Purchase button clicked for item " + itemName());
    return shopperSave().purchasePremiumItemUpgrade(mDef);
}

int ShopItemWeapon::nextPrice() const {
    // The price is indexed by the level held, so going from level 2 to 3 costs `cost(2)`.
    return mDef.cost(mDef.premiumItemData().CurrentLevel);
}

} // namespace runevale
