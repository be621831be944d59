#pragma once

#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"

namespace runevale {

class DefPremiumItem;
class ShopItemPremium;

/// The icon of a character, a tile set or a music track, with a mark while it is equipped.
class CmpStoreItemIconPremium : public CmpStoreItemIconBase {
public:
    explicit CmpStoreItemIconPremium(ShopItemPremium* item);

    void update() override;

protected:
    const DefPremiumItem& mDef;

private:
    Ref<Image> mEquippedMark;
};

} // namespace runevale
