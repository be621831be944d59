/*
 * Answers the shop's questions about a book from its current level, which drives the description,
 * the price and whether more can be bought.
 */
#include "game/ui/screens/mainMenu/shop/items/ShopItemBook.h"

#include "Constants.h"
#include "Localize.h"
#include "game/data/GameSave.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

std::string ShopItemBook::description() const {
    const DataBonusBook& book = mDef.bookData();
    if (!book.owned())
        return mDef.getDescription(0);
    const std::string outlook =
        book.soldOut() ? Localize("bonus_book_fully_upgraded")
                       : Localize("bonus_book_desc_next", {{"[desc]", mDef.getUpgradeDescription(book.Level)}});
    return mDef.getDescription(book.Level) + '\n' + outlook;
}

bool ShopItemBook::isNew() const {
    return mDef.bookData().IsNew;
}

bool ShopItemBook::isSoldOut() const {
    // With upgrades switched off, owning the book is enough to sell it out.
    return Constants::ALLOW_PURCHASE_BOOK_UPGRADES ? mDef.bookData().soldOut() : mDef.bookData().owned();
}

int ShopItemBook::purchase() {
    return shopperSave().purchaseBonusBook(mDef);
}

int ShopItemBook::nextPrice() const {
    // `getCost` takes the level being bought, while `getUpgradeDescription` takes the level held:
    // at level 2 they are asked for 3 and 2.
    return mDef.getCost(mDef.bookData().Level + 1);
}

} // namespace runevale
