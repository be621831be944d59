#pragma once

#include "game/defs/DefPremiumItem.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemOf.h"

namespace runevale {

/// A character, tile set or music track, which play unlocks and gems cannot buy.
class ShopItemPremium : public ShopItemOf<DefPremiumItem> {
public:
    using ShopItemOf::ShopItemOf;

    std::string itemName() const override { return mDef.getName(); }
    std::string description() const override;
    bool isNew() const override;
    bool isSoldOut() const override { return true; }
    std::optional<std::string> statusText() const override;
    int purchase() override { return 0; }

protected:
    int nextPrice() const override { return 0; }
};

} // namespace runevale
