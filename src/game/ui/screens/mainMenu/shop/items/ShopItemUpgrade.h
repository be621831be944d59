/*
 * Sells the steps of an upgrade, with the count of those already bought setting the next price and
 * the purchase left to the active save.
 */
#pragma once

#include "game/data/GameSave.h"
#include "game/defs/DefUpgrade.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemOf.h"

namespace runevale {

/// An upgrade, bought a fixed number of times at rising prices.
class ShopItemUpgrade : public ShopItemOf<DefUpgrade> {
public:
    using ShopItemOf::ShopItemOf;

    std::string itemName() const override { return mDef.getName(); }
    std::string description() const override { return mDef.effectDescription(); }
    bool isNew() const override { return mDef.upgradeData().IsNew; }
    bool isSoldOut() const override { return mDef.upgradeData().soldOut(); }
    int purchase() override { return shopperSave().purchaseUpgrade(mDef); }

protected:
    // The count bought so far is the index of the next price: `cost(0)` for the first purchase,
    // `cost(2)` after two.
    int nextPrice() const override { return mDef.cost(mDef.upgradeData().NumPurchased); }
};

} // namespace runevale
