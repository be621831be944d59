#pragma once

#include "game/ui/screens/mainMenu/shop/items/ShopItemPremium.h"

namespace runevale {

/// A weapon: play unlocks it, and gems then buy its levels.
class ShopItemWeapon : public ShopItemPremium {
public:
    using ShopItemPremium::ShopItemPremium;

    std::string description() const override;
    bool isSoldOut() const override;
    std::optional<std::string> statusText() const override;
    int purchase() override;

protected:
    int nextPrice() const override;
};

} // namespace runevale
