/*
 * Turns the shared details panel into one for bonus books, which shows one purchase button or an
 * upgrade button over an equip button. Drawing, clicking and the confirmed upgrade each ask
 * `ownedBook` afresh, so they follow the active save as it changes. A book not yet owned is bought
 * at once, while a further level goes through a confirmation first.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsBook.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

ShopDetailsBook::ShopDetailsBook(ItemCallback purchasedCB, ItemCallback equipCB)
    : ShopDetailsBase(std::move(purchasedCB), {}), mEquipCB(std::move(equipCB)) {}

void ShopDetailsBook::initialize() {
    ShopDetailsBase::initialize();
    mEquipButton = addButton("ButtonEquip", "button_equip", {this, [this] { mEquipCB(item()); }});
    mEquipButton->SoundName.clear();
}

void ShopDetailsBook::draw() {
    ShopDetailsBase::draw();
    const DataBonusBook* book = ownedBook();
    mEquipButton->setVisible(book != nullptr);
    if (!book)
        return;
    mPurchaseButton->setLabel(Localize("button_upgrade"));
    mPurchaseButton->SoundName = "menu_open";
    placeButton(*mPurchaseButton, ButtonPlace::Top);
    mEquipButton->setLabel(Localize(book->IsEquipped ? "button_unequip" : "button_equip"));
    placeButton(*mEquipButton, item().isSoldOut() ? ButtonPlace::Middle : ButtonPlace::Bottom);
}

void ShopDetailsBook::onPurchaseClickedCB() {
    if (const DataBonusBook* book = ownedBook())
        confirmLevel("purchase_book_upgrade_conf", book->Level + 1, {this, &ShopDetailsBook::upgradeConfirmedCB});
    else
        purchase();
}

const DataBonusBook* ShopDetailsBook::ownedBook() const {
    // The free-gems entry has id 0, which no record has, so it must be turned away before the
    // lookup.
    if (item().isFreeGems())
        return nullptr;
    const DataBonusBook& book = shopperSave().BonusBookData.at(item().defId());
    return book.owned() ? &book : nullptr;
}

void ShopDetailsBook::upgradeConfirmedCB() {
    // `purchase` runs first, so `soldOut` speaks of the level just reached, and a failed purchase
    // counts nothing.
    if (purchase() && ownedBook()->soldOut())
        Globals::PlayerData->modifyStat(GameStatType::NUM_BOOKS_REACHED_LEVEL_5, 1);
}

} // namespace runevale
