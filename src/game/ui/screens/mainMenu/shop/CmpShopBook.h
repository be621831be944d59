#pragma once

#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"

namespace runevale {

class CmpBookEquipPanel;

/// The tab of bonus books, with the three slots beside its grid. Equipping a book while every slot is full starts swap
/// mode, in which only the slots can be reached.
class CmpShopBook : public CmpShopBase {
public:
    explicit CmpShopBook(PurchaseCallback onPurchaseCB);

    bool swappingBooks() const { return mSwapBookDarknessOverlay != nullptr; }
    /// Puts the selected book into that slot in place of the one there, and ends swap mode.
    void swapBooks(int slotIndex);

protected:
    void initialize() override;
    void addIcons() override;
    Ref<ShopDetailsBase> createDetails() override;
    void clearNewFlags() override;
    void buy(ShopItem& item) override;

private:
    void equipClickedCB(ShopItem& item);
    void equip(int bookDefId, int slotIndex);
    void showEquipChange(int bookDefId);
    void startSwappingBooks();
    void overlayTouchCB(TouchEvent& event);
    void finishedSwappingBooks();

    Ref<CmpBookEquipPanel> mBonusBookEquipPanel;
    Ref<Quad> mCalloutAnchorSprite;
    // Both exist only in swap mode.
    Ref<Quad> mSwapBookDarknessOverlay;
    Ref<Callout> mBookSwapCallout;
};

} // namespace runevale
