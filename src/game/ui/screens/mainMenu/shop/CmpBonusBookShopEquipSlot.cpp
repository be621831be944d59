/*
 * Draws one equip slot from the current slot's save, as a locked, empty or filled place. The save
 * is read afresh on each query and nothing about the book is cached, so `update()` has to run
 * after any change to the equipped books or unlocked slots. All that lies over the button's
 * background hangs under one content sprite, which is emptied before each redraw.
 */
#include "game/ui/screens/mainMenu/shop/CmpBonusBookShopEquipSlot.h"

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "framework/DefDataManager.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/BookProgress.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {
namespace {

constexpr std::string_view OPEN_PICTURE = "bonus_book_equipped_bg";
constexpr double SCALE_WHEN_DOWN = 0.975;
constexpr int XP_BAR_WIDTH = 48;

} // namespace

CmpBonusBookShopEquipSlot::CmpBonusBookShopEquipSlot(int slotIndex)
    : PictureButton(themePicture(OPEN_PICTURE)), mSlotIndex(slotIndex), mContent(add<Sprite>()) {
    setName("book_slot_" + std::to_string(slotIndex));
    setScaleWhenDown(SCALE_WHEN_DOWN);
    update();
}

bool CmpBonusBookShopEquipSlot::isUnlocked() const {
    // Slots count from 0, so with one slot unlocked only index 0 passes.
    return mSlotIndex < shopperSave().NumUnlockedBonusBookSlots;
}

const DefBonusBook* CmpBonusBookShopEquipSlot::bonusBookDef() const {
    const GameSave& save = shopperSave();
    if (!save.bookEquippedInSlot(mSlotIndex))
        return nullptr;
    return &Globals::GameData->getBonusBookDef(save.EquippedBonusBooks.at(mSlotIndex));
}

// A book takes precedence over the lock: a slot beyond the unlocked count still shows the book it
// holds.
void CmpBonusBookShopEquipSlot::update() {
    const DefBonusBook* book = bonusBookDef();
    if (!book && !isUnlocked()) {
        showLocked();
        return;
    }
    mContent->removeChildren(true);
    // The background is set before anything is placed, as the positions below are worked out from
    // its size.
    setUpTexture(themePicture(OPEN_PICTURE));
    if (book) {
        showBook(*book);
        return;
    }
    const Ref<Image> outline = addThemePicture(*mContent, "bonus_book_empty_slot");
    outline->setPosition(toInt((upTexture()->width() - outline->width()) / 2),
                         toInt((upTexture()->height() - outline->height()) / 2));
}

void CmpBonusBookShopEquipSlot::showLocked() {
    mContent->removeChildren(true);
    setUpTexture(themePicture("bonus_book_locked_slot"));
}

void CmpBonusBookShopEquipSlot::showBook(const DefBonusBook& book) {
    const Ref<Sprite> card = mContent->add<Sprite>();
    card->setPosition(toInt((upTexture()->width() - book.getBgTexture()->width()) / 2), 1);
    addDecoration(*card, book.getBgTexture());
    addDecoration(*card, book.getIconTexture());
    showBookLevel(*addBookLevelBadge(*card), book.bookData());

    // The bar goes into the content sprite, not the card, because it is aligned to the slot's left
    // and bottom edges while the card is centred.
    const Ref<ProgressBarHorizontal> xpBar = addShopBar(*mContent, 1, XP_BAR_WIDTH);
    xpBar->setPosition(1, upTexture()->height() - xpBar->height());
    showBookXp(*xpBar, book.bookData());
}

} // namespace runevale
