/*
 * Supplies the picture and texts of the free-gems entry, which has no record to take them from and
 * so names its resources directly.
 */
#include "game/ui/screens/mainMenu/shop/items/ShopItemFreeGems.h"

#include "Localize.h"
#include "framework/vungle/VungleManagerBase.h"
#include "game/ui/WindowParts.h"

namespace runevale {

Texture* ShopItemFreeGems::picture() const {
    return themePicture("premium_item_0");
}

std::string ShopItemFreeGems::itemName() const {
    return Localize("premium_item_name_0");
}

std::string ShopItemFreeGems::description() const {
    return Localize("premium_item_desc_0", {{"[num_gems]", VungleManagerBase::NUM_GEMS_FOR_INCENTIVIZED_VIDEO_WATCH}});
}

// Returned although the entry is never sold out, so the icon shows this text instead of a price of
// 0.
std::optional<std::string> ShopItemFreeGems::statusText() const {
    return Localize("free_gems_store_sold_out");
}

} // namespace runevale
