#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <vector>

namespace runevale {

class CmpBonusBookShopEquipSlot;
class CmpShopBook;

/// The column of book slots beside the books' grid. It only shows the save; its owner does the equipping.
class CmpBookEquipPanel : public Control {
public:
    explicit CmpBookEquipPanel(CmpShopBook& owner);

    void update();
    CmpBonusBookShopEquipSlot* getSlot(int index) const { return mEquipSlots.at(index); }

protected:
    void onDispose() override;

private:
    void slotClickedCB(CmpBonusBookShopEquipSlot& slot);
    void explainLock(CmpBonusBookShopEquipSlot& slot);

    WeakRef<CmpShopBook> mBookStoreDialog;
    std::vector<Ref<CmpBonusBookShopEquipSlot>> mEquipSlots;
    Ref<Callout> mLockedSlotCallout;
};

} // namespace runevale
