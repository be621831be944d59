/*
 * Builds a column of equip slots and routes their clicks, whose meaning depends on whether the
 * owning tab is in swap mode. Equipping goes through the owner, which then calls `update()` here
 * to redraw the slots from the save. The owner holds the panel, so the panel keeps only a weak
 * reference back.
 */
#include "game/ui/screens/mainMenu/shop/CmpBookEquipPanel.h"

#include "Constants.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "game/defs/DefBonusBook.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/mainMenu/shop/CmpBonusBookShopEquipSlot.h"
#include "game/ui/screens/mainMenu/shop/CmpShopBook.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {
namespace {

constexpr double PANEL_WIDTH = 66;
constexpr double HEADING_Y = 1;
constexpr double FIRST_SLOT_Y = 12;
constexpr double EQUIP_SLOT_GAP = 1;
constexpr double LOCK_TEXT_WIDTH = 120;

} // namespace

CmpBookEquipPanel::CmpBookEquipPanel(CmpShopBook& owner) : mBookStoreDialog(&owner) {
    setSize(PANEL_WIDTH, CmpShopBase::ICONS_AREA_HEIGHT);
    addPanelBackground(*this, ownWidth(), ownHeight());
    for (int index = 0; index < Constants::MAX_BONUS_BOOK_SLOTS; ++index) {
        CmpBonusBookShopEquipSlot* slot = mEquipSlots.emplace_back(add<CmpBonusBookShopEquipSlot>(index));
        // Slots stack downwards from y 12, each one slot height plus 1 below the last.
        centerAcross(*slot, *this, FIRST_SLOT_Y + index * (slot->height() + EQUIP_SLOT_GAP));
        // The event is stopped here so that a slot's click does not bubble on to listeners further
        // up.
        slot->addEventListener(Event::TRIGGERED, {this, [this, slot](Event& event) {
                                                      event.stopPropagation();
                                                      slotClickedCB(*slot);
                                                  }});
    }
    centerAcross(*addLabel(*this, Localize("book_equipped"), "DescriptionSmallLabel"), *this, HEADING_Y);
}

void CmpBookEquipPanel::update() {
    for (const auto& slot : mEquipSlots)
        slot->update();
}

void CmpBookEquipPanel::onDispose() {
    mLockedSlotCallout.disposeAndReset();
}

void CmpBookEquipPanel::slotClickedCB(CmpBonusBookShopEquipSlot& slot) {
    playSound("button_click");
    // In swap mode an unlocked slot takes the selected book, and a locked one gives no
    // explanation.
    if (mBookStoreDialog->swappingBooks()) {
        if (slot.isUnlocked())
            mBookStoreDialog->swapBooks(slot.slotIndex());
    } else if (!slot.isUnlocked()) {
        explainLock(slot);
    }
    // Read after the swap, so the icon selected is that of the book now in the slot. An empty slot
    // leaves the selection alone.
    if (const DefBonusBook* book = slot.bonusBookDef())
        mBookStoreDialog->selectIcon(book->DefId);
}

void CmpBookEquipPanel::explainLock(CmpBonusBookShopEquipSlot& slot) {
    // Drops the callout of an earlier click, so that at most one explanation is kept.
    mLockedSlotCallout.disposeAndReset();
    const Ref<Label> text = make<Label>(Localize("book_slot_unlock_condition"), "DescriptionLabel");
    text->wrapTo(LOCK_TEXT_WIDTH);
    mLockedSlotCallout = Callout::show(text, &slot, {.side = CalloutSide::Left});
}

} // namespace runevale
