/*
 * Describes an item that play unlocks, reading its new and unlocked flags each time it is asked.
 */
#include "game/ui/screens/mainMenu/shop/items/ShopItemPremium.h"

#include "Localize.h"
#include "framework/vungle/VungleManagerBase.h"
#include "game/data/DataPremiumItem.h"

namespace runevale {

std::string ShopItemPremium::description() const {
    return fillPlaceholders(mDef.getDescription(),
                            {{"[num_gems]", VungleManagerBase::NUM_GEMS_FOR_INCENTIVIZED_VIDEO_WATCH}});
}

bool ShopItemPremium::isNew() const {
    return mDef.premiumItemData().IsNew;
}

// Replaces the base's text, which would call these items sold out, since `isSoldOut` is true for
// them even while locked.
std::optional<std::string> ShopItemPremium::statusText() const {
    return Localize(mDef.premiumItemData().IsUnlocked ? "premium_item_unlocked" : "premium_item_locked");
}

} // namespace runevale
