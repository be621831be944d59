#pragma once

#include "game/defs/DefBonusBook.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemOf.h"

namespace runevale {

/// A bonus book: the first purchase is the book itself, and each further one is a level.
class ShopItemBook : public ShopItemOf<DefBonusBook> {
public:
    using ShopItemOf::ShopItemOf;

    std::string itemName() const override { return mDef.getName(); }
    std::string description() const override;
    bool isNew() const override;
    bool isSoldOut() const override;
    int purchase() override;

protected:
    int nextPrice() const override;
};

} // namespace runevale
