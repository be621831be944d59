#pragma once

#include "Common.h"
#include "engine/controls/PictureButton.h"

namespace runevale {

class DefBonusBook;

/// One of the active slot's three book slots: a book with its level and experience, an empty place or a lock.
class CmpBonusBookShopEquipSlot : public PictureButton {
public:
    explicit CmpBonusBookShopEquipSlot(int slotIndex);

    int slotIndex() const { return mSlotIndex; }
    bool isUnlocked() const;
    /// Null when it holds none.
    const DefBonusBook* bonusBookDef() const;
    void update();

    /// Shows it locked whatever it holds.
    void showLocked();

private:
    void showBook(const DefBonusBook& book);

    int mSlotIndex;
    Ref<Sprite> mContent;
};

} // namespace runevale
