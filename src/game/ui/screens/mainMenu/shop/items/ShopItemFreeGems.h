#pragma once

#include "game/ui/screens/mainMenu/shop/items/ShopItem.h"

namespace runevale {

/// The offer of gems for watching a video. The advert service pays them, so a purchase spends nothing.
class ShopItemFreeGems : public ShopItem {
public:
    int defId() const override { return FREE_GEMS_ID; }
    Texture* picture() const override;
    std::string itemName() const override;
    std::string description() const override;
    bool isNew() const override { return false; }
    bool isSoldOut() const override { return false; }
    std::optional<std::string> statusText() const override;
    int purchase() override { return 0; }

protected:
    int nextPrice() const override { return 0; }
};

} // namespace runevale
