#pragma once

#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"

namespace runevale {

struct DataBonusBook;

/// A book's details: BUY until it is owned, then UPGRADE over EQUIP or UNEQUIP.
class ShopDetailsBook : public ShopDetailsBase {
public:
    /// `equipCB` is for both equipping and unequipping.
    ShopDetailsBook(ItemCallback purchasedCB, ItemCallback equipCB);

protected:
    void initialize() override;
    void draw() override;
    void onPurchaseClickedCB() override;

private:
    /// Null unless the item is a book that the player owns.
    const DataBonusBook* ownedBook() const;
    void upgradeConfirmedCB();

    ItemCallback mEquipCB;
    Ref<Button> mEquipButton;
};

} // namespace runevale
