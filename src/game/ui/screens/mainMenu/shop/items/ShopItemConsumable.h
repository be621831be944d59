/*
 * Offers a potion by taking its texts and price from the definition and its availability from the
 * potion's data, and leaves the purchase to the active save.
 */
#pragma once

#include "game/data/GameSave.h"
#include "game/defs/DefConsumable.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemOf.h"

namespace runevale {

/// A potion, on offer whenever the hero has room for another.
class ShopItemConsumable : public ShopItemOf<DefConsumable> {
public:
    using ShopItemOf::ShopItemOf;

    std::string itemName() const override { return mDef.name(); }
    std::string description() const override { return mDef.description(); }
    bool isNew() const override { return mDef.consumableData().IsNew; }
    bool isSoldOut() const override { return mDef.consumableData().isSoldOut(); }
    // `cost` gives 0 once the potion is sold out, so the price handed over is right only while
    // `canBuy` holds.
    int purchase() override { return shopperSave().purchasePotion(mDef.DefId, cost()); }

protected:
    int nextPrice() const override { return mDef.cost(); }
};

} // namespace runevale
