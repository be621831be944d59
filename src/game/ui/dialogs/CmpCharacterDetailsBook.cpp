/*
 * Shows one bonus book slot in a small box: a title line above the slot control, which is asked
 * for the book it holds. The title is the book's name, or a text for an empty or locked slot.
 */
#include "game/ui/dialogs/CmpCharacterDetailsBook.h"

#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "game/data/GameSave.h"
#include "game/defs/DefBonusBook.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/mainMenu/shop/CmpBonusBookShopEquipSlot.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {
namespace {

constexpr double GAP = 3;

} // namespace

CmpCharacterDetailsBook::CmpCharacterDetailsBook(int slotIndex) {
    setSize(BOX_WIDTH, BOX_HEIGHT);
    setTouchable(false);
    addPanelBackground(*this, BOX_WIDTH, BOX_HEIGHT);

    const Ref<CmpBonusBookShopEquipSlot> slot = add<CmpBonusBookShopEquipSlot>(slotIndex);
    std::string name = slot->bonusBookDef() ? slot->bonusBookDef()->getName() : Localize("book_empty_slot");
    // A locked store locks each slot here, even one that is unlocked and holds a book.
    if (!slot->isUnlocked() || shopperSave().BookStoreLocked) {
        slot->showLocked();
        name = Localize("book_locked_slot");
    }

    const Ref<Label> title = addLabel(*this, name, "DescriptionSmallLabel");
    // Title height sets the slot's place.
    centerAcross(*slot, *this, GAP + title->height() + GAP);
    // Shrinking precedes centring, which needs the final width.
    shrinkToFit(*title, BOX_WIDTH - 2 * GAP);
    centerAcross(*title, *this, GAP);
}

} // namespace runevale
