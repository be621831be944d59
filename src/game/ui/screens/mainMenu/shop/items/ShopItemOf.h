#pragma once

#include "game/ui/screens/mainMenu/shop/items/ShopItem.h"

namespace runevale {

/// An item that stands for one record of the game data.
template <class Def>
class ShopItemOf : public ShopItem {
public:
    explicit ShopItemOf(const Def& def) : mDef(def) {}

    const Def& def() const { return mDef; }
    int defId() const override { return mDef.DefId; }
    Texture* picture() const override { return mDef.getIconTexture(); }

protected:
    const Def& mDef;
};

} // namespace runevale
