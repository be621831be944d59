/*
 * Adds a level badge, an experience bar and an equipped mark to the common icon, and reads them
 * anew from the book's data at an update.
 */
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBook.h"

#include "engine/display/Image.h"
#include "game/data/DataBonusBook.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/BookProgress.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemBook.h"

namespace runevale {

CmpStoreItemIconBook::CmpStoreItemIconBook(const DefBonusBook& def)
    : CmpStoreItemIconBase(make<ShopItemBook>(def), def.getBgTexture()), mDef(def),
      mLevelBadge(addBookLevelBadge(*this)), mXpBar(addBar(1)), mEquippedMark(addEquippedMark()) {
    // Low enough to stay clear of the NEW label.
    constexpr double BADGE_DROP = 7;
    // With the corner at 7, 4 the badge lands at 7, 11.
    mLevelBadge->setPosition(CARD_CORNER.x, CARD_CORNER.y + BADGE_DROP);
}

void CmpStoreItemIconBook::update() {
    const DataBonusBook& book = mDef.bookData();
    mEquippedMark->setVisible(book.IsEquipped);
    showBookLevel(*mLevelBadge, book);
    showBookXp(*mXpBar, book);
    // Runs last, so for a book not sold out the NEW label ends up in front.
    CmpStoreItemIconBase::update();
}

} // namespace runevale
