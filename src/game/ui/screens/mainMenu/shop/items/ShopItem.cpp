/*
 * Gives shop items a default status, which is a text only once they are sold out, and weighs the
 * next price against the active save's gems.
 */
#include "game/ui/screens/mainMenu/shop/items/ShopItem.h"

#include "Localize.h"
#include "game/data/GameSave.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

std::optional<std::string> ShopItem::statusText() const {
    if (isSoldOut())
        return Localize("item_sold_out");
    return std::nullopt;
}

bool ShopItem::canAfford() const {
    return cost() <= shopperSave().Gems;
}

} // namespace runevale
