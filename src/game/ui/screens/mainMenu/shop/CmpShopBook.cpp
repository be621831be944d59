/*
 * Adds equipping to the shop tab: bought books go into slots, and the panel beside the grid shows
 * them. Clicking equip removes an equipped book, fills the first empty slot or, with none empty,
 * starts swap mode. Swap mode lasts as long as the dark overlay exists; a click on an unlocked
 * slot comes back through `swapBooks()`, and a touch on the overlay cancels. Changes are written
 * to the save first and the panel and icons are then redrawn from it.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopBook.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Quad.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/ui/screens/mainMenu/shop/CmpBonusBookShopEquipSlot.h"
#include "game/ui/screens/mainMenu/shop/CmpBookEquipPanel.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBook.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsBook.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {
namespace {

constexpr int NUM_COLUMNS = 3;
constexpr double EQUIP_PANEL_X = 270;
constexpr double ANCHOR_SIZE = 2;
constexpr double ANCHOR_INSET = 5;

} // namespace

CmpShopBook::CmpShopBook(PurchaseCallback onPurchaseCB)
    : CmpShopBase({"shopkeeper_books", ShopkeeperTutorialType::BOOKS, NUM_COLUMNS}, std::move(onPurchaseCB)) {}

void CmpShopBook::initialize() {
    // The base goes first so that the panel becomes a later child than the grid and the details,
    // an order on which the swap overlay relies.
    CmpShopBase::initialize();
    mBonusBookEquipPanel = add<CmpBookEquipPanel>(*this);
    mBonusBookEquipPanel->setPosition(EQUIP_PANEL_X, EDGE_GAP_VERTICAL);

    // An invisible point for the swap callout to aim at, just inside the panel's left edge at x
    // 270 + 5 = 275. It lies over the panel, so it must not take touches.
    mCalloutAnchorSprite = add<Quad>(ANCHOR_SIZE, ANCHOR_SIZE);
    mCalloutAnchorSprite->setAlpha(0);
    mCalloutAnchorSprite->setTouchable(false);
    mCalloutAnchorSprite->setPosition(EQUIP_PANEL_X + ANCHOR_INSET, mBonusBookEquipPanel->bounds().center().y);
}

void CmpShopBook::addIcons() {
    // Books above the tier that the save has reached get no icon.
    const auto isOpen = [](const DefBonusBook& book) { return book.BookTier <= shopperSave().BookStoreMaxBookTier; };
    for (const DefBonusBook* book :
         listDefs(Globals::GameData->getBonusBookDefs(), &DefBonusBook::DisplayOrder, isOpen))
        addIcon(make<CmpStoreItemIconBook>(*book));
}

Ref<ShopDetailsBase> CmpShopBook::createDetails() {
    using ItemCallback = ShopDetailsBase::ItemCallback;
    return make<ShopDetailsBook>(ItemCallback{this, &CmpShopBook::onPurchasedCB},
                                 ItemCallback{this, &CmpShopBook::equipClickedCB});
}

void CmpShopBook::clearNewFlags() {
    Globals::PlayerData->setNewFlagBooks(false);
}

void CmpShopBook::buy(ShopItem& item) {
    GameSave& save = shopperSave();
    const int gemsSpent = item.purchase();
    // Read after the purchase, so the test below sees the book as the purchase left it.
    const DataBonusBook& book = save.BonusBookData.at(item.defId());
    // A book still at level 0 is equipped without asking if a slot is free. One at a higher level
    // stays out until the player equips it, so a book taken out on purpose is not put back by an
    // upgrade.
    if (book.Level == 0 && !book.IsEquipped && save.numFreeBonusBookSlots() > 0)
        save.equipBonusBookInSlot(item.defId(), save.firstEmptyBonusBookSlotIndex());
    mBonusBookEquipPanel->update();
    updateAfterPurchase(gemsSpent);
    ModalDialogManager::getInstance().showMortlinTutorial(MortlinTutorialType::BOOKS_EQUIP,
                                                          mBonusBookEquipPanel->getSlot(0));
}

void CmpShopBook::equipClickedCB(ShopItem& item) {
    GameSave& save = shopperSave();
    if (save.BonusBookData.at(item.defId()).IsEquipped) {
        playSound("unequip");
        save.unequipBonusBook(item.defId());
        showEquipChange(item.defId());
    } else if (const int slotIndex = save.firstEmptyBonusBookSlotIndex(); slotIndex >= 0) {
        equip(item.defId(), slotIndex);
    } else if (!swappingBooks()) {
        startSwappingBooks();
    }
}

void CmpShopBook::equip(int bookDefId, int slotIndex) {
    playSound("equip");
    shopperSave().equipBonusBookInSlot(bookDefId, slotIndex);
    showEquipChange(bookDefId);
}

void CmpShopBook::showEquipChange(int bookDefId) {
    mBonusBookEquipPanel->update();
    // Also refreshes all icons and the details, even if the book was already selected.
    selectIcon(bookDefId);
}

void CmpShopBook::startSwappingBooks() {
    Utils::logInfo("Allowing player to swap a book since all slots are full and they clicked equip for a book");

    // The stage's rectangle in this tab's own coordinates, so that the overlay covers the whole
    // screen. For an unscaled tab at (40, 30) it starts at (-40, -30).
    const Rect stageArea = matrixTo(nullptr).inverted().apply(
        Rect{0, 0, static_cast<double>(Constants::STAGE_WIDTH), static_cast<double>(Constants::STAGE_HEIGHT)});
    mSwapBookDarknessOverlay = make<Quad>(stageArea.width, stageArea.height, BLACK);
    mSwapBookDarknessOverlay->setPosition(stageArea.x, stageArea.y);
    mSwapBookDarknessOverlay->setAlpha(ModalDialogManager::DEFAULT_OVERLAY_ALPHA);
    mSwapBookDarknessOverlay->addEventListener(TouchEvent::TOUCH, {this, &CmpShopBook::overlayTouchCB});
    // Takes the panel's place among the children and pushes the panel above it: the grid and the
    // details are covered, while the slots stay bright and clickable.
    addChildAt(mSwapBookDarknessOverlay, getChildIndex(mBonusBookEquipPanel));

    // Must not close on outside touches, since choosing a slot is one. It stays until swap mode
    // ends.
    mBookSwapCallout = Callout::show(make<Label>(Localize("bonus_book_swap")), mCalloutAnchorSprite,
                                     {.side = CalloutSide::Left, .closesOnOutsideTouch = false});
    mBookSwapCallout->setTouchable(false);
    // Moves the callout into this tab as its last child, above the overlay.
    addChild(mBookSwapCallout);
}

void CmpShopBook::swapBooks(int slotIndex) {
    // The overlay keeps the grid out of reach, so the selection is still the book for which equip
    // was clicked.
    equip(selectedItem()->defId(), slotIndex);
    finishedSwappingBooks();
}

void CmpShopBook::overlayTouchCB(TouchEvent& event) {
    if (event.getTouch(mSwapBookDarknessOverlay, TouchPhase::Ended))
        finishedSwappingBooks();
}

void CmpShopBook::finishedSwappingBooks() {
    // Clearing this reference is what makes `swappingBooks()` false again.
    mSwapBookDarknessOverlay.disposeAndReset();
    mBookSwapCallout.disposeAndReset();
}

} // namespace runevale
