/*
 * Drives one shop visit through the game's own controls. It opens each tab that can be reached and
 * notes the offers there, then buys whichever has the highest usefulness per gem, ranking them
 * afresh after each purchase, and last puts the best owned fighting books into the slots. The
 * offers must be gathered before they can be ranked. mTab follows the tab last opened, so select()
 * changes tabs just when needed.
 */
#include "tools/autoplay/Shopper.h"

#include "engine/controls/ScrollContainer.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "game/data/GameSave.h"
#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

/// The upgrades up to this one are health, damage and armour.
constexpr int LAST_VITAL_UPGRADE = 3;
/// The books that win battles, the best first.
constexpr int FIGHTING_BOOKS[] = {14, 11, 5, 6, 3, 2, 4, 1};
constexpr int MAX_WHEEL_TURNS = 30;

std::string tabName(ShopType tab) {
    return fmt::format("shop_tab_{}", static_cast<int>(tab));
}

} // namespace

void Shopper::visit() {
    if (mGame.save().UpgradesStoreLocked)
        return;
    mGame.chooseToken("button_store");
    browse();
    // Stops at the first favourite that cannot be bought, even if a cheaper offer could be, so the
    // gems are kept for it.
    for (const Offer* offer = mostWanted(); offer && offer->item->canBuy(); offer = mostWanted())
        buy(*offer);
    equipBooks();
    mGame.choose("shop_close");
}

void Shopper::browse() {
    for (const ShopType tab :
         {ShopType::UPGRADES, ShopType::BOOKS, ShopType::POTIONS, ShopType::SPECIAL, ShopType::WEAPONS}) {
        if (!mGame.reachablePoint(mGame.findByName(tabName(tab))))
            continue;
        // Recording the tab while opening it keeps mTab true to the screen, which select() relies
        // on.
        mGame.choose(tabName(mTab = tab));
        for (const auto* icon : mGame.findAll<CmpStoreItemIconBase>())
            if (!icon->item().isFreeGems())
                mOffers.push_back({tab, &icon->item()});
    }
}

// mostWanted() divides this by the price: a vital item at 100 gems scores 0.01 and loses to a
// luxury at 10 gems with 0.015.
double Shopper::usefulness(const Offer& offer) const {
    constexpr double VITAL = 1;
    constexpr double HELPFUL = 0.5;
    constexpr double LUXURY = 0.15;
    const int id = offer.item->defId();
    const GameSave& save = mGame.save();
    switch (offer.tab) {
    case ShopType::POTIONS: return VITAL;
    case ShopType::UPGRADES: return id <= LAST_VITAL_UPGRADE ? VITAL : HELPFUL / 2;
    case ShopType::BOOKS:
        if (save.BonusBookData.at(id).owned())
            return save.BonusBookData.at(id).IsEquipped ? HELPFUL : LUXURY / 4;
        return std::ranges::count(FIGHTING_BOOKS, id) > 0 ? HELPFUL : LUXURY;
    case ShopType::WEAPONS:
        if (!save.PremiumItemData.at(id).IsUnlocked)
            return 0;
        return save.PremiumItemData.at(id).IsEquipped ? HELPFUL : LUXURY / 2;
    default: return LUXURY;
    }
}

const Shopper::Offer* Shopper::mostWanted() const {
    const Offer* best = nullptr;
    double bestValue = 0;
    for (const Offer& offer : mOffers) {
        // A value of 0 can never beat bestValue, so sold-out items and locked weapons are passed
        // over; on a tie the earlier offer stays.
        const double value = offer.item->isSoldOut() ? 0 : usefulness(offer) / offer.item->cost();
        if (value > bestValue) {
            best = &offer;
            bestValue = value;
        }
    }
    return best;
}

void Shopper::select(ShopType tab, int defId) {
    if (std::exchange(mTab, tab) != tab)
        mGame.choose(tabName(tab));
    const DisplayObject* icon = mGame.findByName(fmt::format("shop_item_{}", defId));
    // The limit keeps an icon that never comes into reach from turning the wheel forever.
    for (int turn = 0; turn < MAX_WHEEL_TURNS && !mGame.reachablePoint(icon); ++turn) {
        const Point grid = Hands::centerOf(mGame.find<CmpStoreItemIconBase>(
            [this](auto& other) { return mGame.reachablePoint(&other) == Hands::centerOf(&other); }));
        mGame.wheel(grid, Hands::centerOf(icon).y < grid.y ? 1 : -1);
        mGame.settle();
    }
    mGame.tap(icon);
    mGame.settle();
}

void Shopper::buy(const Offer& offer) {
    const int gems = mGame.save().Gems;
    select(offer.tab, offer.item->defId());
    mGame.chooseToken(mGame.showsToken("button_buy") ? "button_buy" : "button_upgrade");
    if (mGame.dialog())
        mGame.chooseToken("button_yes");
    // An unchanged gem count means that no sale took place; without the throw visit() could pick
    // the same offer again and again.
    if (mGame.save().Gems == gems)
        throw Error("The shop would not sell " + offer.item->itemName());
}

// The fighting books are tried from best to worst, so the slot limit cuts off the weakest: with
// two slots and books 2, 5 and 11 owned, the result is 11 and 5.
std::vector<int> Shopper::bestBooks() const {
    std::vector<int> books;
    for (const int id : FIGHTING_BOOKS)
        if (mGame.save().BonusBookData.at(id).owned() && std::ssize(books) < mGame.save().NumUnlockedBonusBookSlots)
            books.push_back(id);
    return books;
}

void Shopper::equipBooks() {
    const std::vector<int> books = bestBooks();
    const std::vector<int>& slots = mGame.save().EquippedBonusBooks;
    for (const int id : books) {
        if (mGame.save().BonusBookData.at(id).IsEquipped)
            continue;
        // Gives up the first slot whose book is not among the chosen: for books 11 and 5 and slots
        // holding 5 and 2, index 1 goes to book 11.
        const auto slot = std::ranges::find_if(slots, [&](int held) { return std::ranges::count(books, held) == 0; });
        const std::string slotName = fmt::format("book_slot_{}", slot - slots.begin());
        select(ShopType::BOOKS, id);
        mGame.chooseToken("button_equip");
        if (!mGame.save().BonusBookData.at(id).IsEquipped)
            mGame.choose(slotName);
    }
}

} // namespace runevale
