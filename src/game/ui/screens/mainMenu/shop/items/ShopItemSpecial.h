/*
 * Sells a special item at a single price, with `IsPurchased` in the active save deciding whether
 * it is still on offer.
 */
#pragma once

#include "game/data/GameSave.h"
#include "game/defs/DefSpecial.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemOf.h"

namespace runevale {

/// A special item, bought once and kept for good.
class ShopItemSpecial : public ShopItemOf<DefSpecial> {
public:
    using ShopItemOf::ShopItemOf;

    std::string itemName() const override { return mDef.getName(); }
    std::string description() const override { return mDef.getDescription(); }
    bool isNew() const override { return data().IsNew; }
    bool isSoldOut() const override { return data().IsPurchased; }
    int purchase() override { return shopperSave().purchaseSpecial(mDef); }

protected:
    int nextPrice() const override { return mDef.cost(); }

private:
    // Looked up by id on each call, so the answers follow the active slot. The save must hold an
    // entry for the id.
    const DataSpecial& data() const { return shopperSave().SpecialData.at(mDef.DefId); }
};

} // namespace runevale
