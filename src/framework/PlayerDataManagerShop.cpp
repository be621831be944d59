// What the profile knows about the shop and the items bought there.

#include "framework/PlayerDataManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace runevale {

namespace {

// The values are keys into SpecialData, where `owns` looks them up, so a renumbered one would read
// the purchase of another item.
enum class SpecialItem : int {
    DAMAGE_TO_ENEMY_PREVIEW = 1,
    DAMAGE_TO_HERO_PREVIEW = 2,
    HEALTH_POTIONS_IN_CHESTS = 3,
    SKULL_ICONS = 4,
    UPGRADED_CHESTS = 5,
    PURIFY_POTIONS_IN_CHESTS = 6,
};

// The limit applies before rounding up: 0.5 becomes 1 XP, while 0.4 gives nothing instead of a
// full point.
constexpr double MIN_BOOK_XP = 0.5;

bool owns(const GameSave& save, SpecialItem item) {
    return save.SpecialData.at(static_cast<int>(item)).IsPurchased;
}

template <class States, class Test>
bool anyState(const States& states, Test test) {
    return std::ranges::any_of(states, [&](const auto& entry) { return test(entry.second); });
}

template <class States>
bool anyNew(const States& states) {
    return anyState(states, [](const auto& state) { return state.IsNew; });
}

/// Item ids start at 1; whatever stands below that is not for sale.
template <class States, class Test>
bool anyOnOffer(const States& states, Test affordable) {
    // The map must be ordered by id for lower_bound to work. The lock is tested first, so a locked
    // item's price is not asked for.
    return std::any_of(states.lower_bound(1), states.end(),
                       [&](const auto& entry) { return entry.second.IsUnlocked && affordable(entry.second); });
}

// Clearing covers the whole map and ignores the tier. Setting needs a tier and also unlocks: with
// tier 2, the items of tier 2 become new and unlocked and the rest keep their flags, while NO_TIER
// changes nothing.
template <class States, class TierOf>
void setNewFlag(States& states, bool isNew, int tier, TierOf tierOf) {
    for (auto& [id, state] : states) {
        if (!isNew)
            state.IsNew = false;
        else if (tier != PlayerDataManager::NO_TIER && tierOf(state) == tier)
            state.IsNew = state.IsUnlocked = true;
    }
}

// The first rule that applies decides. An item with a statistic is judged by that alone: if 10 is
// required, 9 leaves it locked and 10 unlocks it. Without one, default items and those of a
// character stay locked, and the rest unlock at once.
void unlockIfEarned(DataPremiumItem& state, const DataStats& stats) {
    const DefPremiumItem& item = state.premiumItemDef();
    if (const auto stat = item.gameStatForUnlock()) {
        const int value = stats.readValue(*stat);
        if (value < item.gameStatRequiredValue())
            return;
        Utils::logInfo(fmt::format("Game stat {} ({}) is at {} and {} is required, so unlocking premium item {}",
                                   static_cast<int>(*stat), gameStatName(*stat), value, item.gameStatRequiredValue(),
                                   item.getName()));
    } else if (item.IsDefault) {
        return;
    } else if (item.BelongsToCharacterDefId != 0) {
        Utils::logInfo(
            fmt::format("Premium item {} has no game stat for unlock but belongs to character {} so won't unlock",
                        item.DefId, item.BelongsToCharacterDefId));
        return;
    } else {
        Utils::logInfo(
            fmt::format("Premium item has no game stat for unlock, so unlocking item {} now", item.getName()));
    }
    state.IsUnlocked = state.IsNew = true;
}

// A weapon names its owner by the character's IdForType, not by DefId. Flags change here but no
// entries are added or removed, so the caller can be in a loop over the same map.
void unlockWeaponsOf(const DefPremiumItem& character, GameSave& save) {
    Utils::logInfo(fmt::format("Character {} is unlocked, so unlocking their weapons", character.getName()));
    for (auto& [id, state] : save.PremiumItemData) {
        const DefPremiumItem& item = state.premiumItemDef();
        if (item.PremiumItemType == PremiumItemTypeName::CHAR_WEAPON &&
            item.BelongsToCharacterDefId == character.IdForType) {
            Utils::logInfo(fmt::format("Unlocking weapon {}", item.getName()));
            state.IsUnlocked = state.IsNew = true;
        }
    }
}

void logBook(const DataBonusBook& book, std::string_view text) {
    Utils::logInfo(fmt::format("PlayerDataManager.awardBookXp - book with def ID {} {}", book.BonusBookDefId, text));
}

int xpForNextLevel(const DataBonusBook& book) {
    return Globals::GameData->getBonusBookLevelDef(book.Level + 1).RequiredXp;
}

// Xp counts from the start of the current level. With 30 XP at Level 1, and 100 needed for Level 2
// and 200 for Level 3, a gift of 150 pays the missing 70 and leaves 80 at Level 2. The book must
// not be sold out, since the loop asks at once for the next level's requirement.
void giveXp(DataBonusBook& book, int xp) {
    logBook(book, fmt::format("receiving {} XP", xp));
    while (xp >= xpForNextLevel(book) - book.Xp) {
        // Taken off before Level and Xp change, as the price depends on both.
        xp -= xpForNextLevel(book) - book.Xp;
        ++book.Level;
        book.Xp = 0;
        if (Constants::LOG_ANALYTICS)
            FloxLog::logEvent(FloxEventType::BOOKS_LEVELED_UP);
        logBook(book, fmt::format("increased to Level {}", book.Level));
        // Returning here keeps the loop condition from asking for a level past the maximum; the
        // book stays at 0 XP.
        if (book.soldOut()) {
            logBook(book, fmt::format("at max level [Level {}] so discarding remaining {} XP", book.Level, xp));
            return;
        }
    }
    book.Xp += xp;
    logBook(book, fmt::format("now has {}/{} XP", book.Xp, xpForNextLevel(book)));
}

} // namespace

bool PlayerDataManager::isNewShopItems() const {
    return isNewUpgrades() || isNewBooks() || isNewSpecialItems() || isNewConsumableItems() || isNewPremiumShopItems();
}

// A locked store hides its new items without clearing their flags, so they can still show once it
// opens.
bool PlayerDataManager::isNewUpgrades() const {
    return !ActiveGameSave->UpgradesStoreLocked && anyNew(ActiveGameSave->UpgradeData);
}

bool PlayerDataManager::isNewBooks() const {
    return !ActiveGameSave->BookStoreLocked && anyNew(ActiveGameSave->BonusBookData);
}

bool PlayerDataManager::isNewSpecialItems() const {
    return !ActiveGameSave->SpecialStoreLocked && anyNew(ActiveGameSave->SpecialData);
}

bool PlayerDataManager::isNewConsumableItems() const {
    return !ActiveGameSave->ConsumableStoreLocked && anyNew(ActiveGameSave->ConsumableData);
}

// A progress flag takes the place of the store lock. New music is left out while its tab is off,
// or the shop would announce something it does not show.
bool PlayerDataManager::isNewPremiumShopItems() const {
    if (!ActiveGameSave->flagIsSet(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP))
        return false;
    return anyState(ActiveGameSave->PremiumItemData, [](const DataPremiumItem& state) {
        return state.IsNew && (Constants::SHOW_STORE_TAB_MUSIC ||
                               state.premiumItemDef().PremiumItemType != PremiumItemTypeName::MUSIC_TRACK);
    });
}

bool PlayerDataManager::isNewPremiumItems(std::string_view premiumItemType) const {
    return anyState(ActiveGameSave->PremiumItemData, [&](const DataPremiumItem& state) {
        return state.IsNew && state.premiumItemDef().PremiumItemType == premiumItemType;
    });
}

void PlayerDataManager::setNewFlagUpgrades(bool isNew, int tier) {
    setNewFlag(ActiveGameSave->UpgradeData, isNew, tier, [](auto& state) { return state.upgradeDef().UpgradeTier; });
}

void PlayerDataManager::setNewFlagBooks(bool isNew, int tier) {
    setNewFlag(ActiveGameSave->BonusBookData, isNew, tier, [](auto& state) { return state.bonusBookDef().BookTier; });
}

void PlayerDataManager::setNewFlagSpecialItems(bool isNew, int tier) {
    setNewFlag(ActiveGameSave->SpecialData, isNew, tier, [](auto& state) { return state.specialDef().SpecialTier; });
}

void PlayerDataManager::setNewFlagConsumables(bool isNew, int tier) {
    setNewFlag(ActiveGameSave->ConsumableData, isNew, tier,
               [](auto& state) { return state.consumableDef().ConsumableTier; });
}

// An empty type means all of them. When setting, default items are passed over, as are those tied
// to a statistic or a character, which become new when they are unlocked. Items marked here may
// still be locked.
void PlayerDataManager::setNewFlagPremiumItems(bool isNew, std::string_view premiumItemType) {
    for (auto& [id, state] : ActiveGameSave->PremiumItemData) {
        const DefPremiumItem& item = state.premiumItemDef();
        if (!premiumItemType.empty() && item.PremiumItemType != premiumItemType)
            continue;
        if (!isNew)
            state.IsNew = false;
        else if (!item.IsDefault && !item.gameStatForUnlock() && item.BelongsToCharacterDefId == 0)
            state.IsNew = true;
    }
    // The check covers every type, whatever was asked for, and does nothing until the premium
    // store is purchased.
    if (isNew)
        checkPremiumStoreItemUnlocks();
}

bool PlayerDataManager::canAffordShopItems() const {
    return canAffordUpgrades() || canAffordBooks() || canAffordSpecial() || canAffordConsumable() ||
           canAffordPremiumItem();
}

// The price is that of the next purchase: with 2 already bought, cost(2) is compared with the
// gems, and having exactly enough will do. Testing soldOut first avoids asking for a price past
// the last one.
bool PlayerDataManager::canAffordUpgrades() const {
    return anyOnOffer(ActiveGameSave->UpgradeData, [this](const DataUpgrade& state) {
        return !state.soldOut() && state.upgradeDef().cost(state.NumPurchased) <= ActiveGameSave->Gems;
    });
}

// Priced by the level to be reached, so a book at Level 3 is compared at getCost(4). Premium items
// use their current level instead.
bool PlayerDataManager::canAffordBooks() const {
    return anyOnOffer(ActiveGameSave->BonusBookData, [this](const DataBonusBook& state) {
        return !state.soldOut() && state.bonusBookDef().getCost(state.Level + 1) <= ActiveGameSave->Gems;
    });
}

bool PlayerDataManager::canAffordSpecial() const {
    return anyOnOffer(ActiveGameSave->SpecialData, [this](const DataSpecial& state) {
        return !state.IsPurchased && state.specialDef().cost() <= ActiveGameSave->Gems;
    });
}

bool PlayerDataManager::canAffordConsumable() const {
    return anyOnOffer(ActiveGameSave->ConsumableData, [this](const DataConsumable& state) {
        return !state.isSoldOut() && state.consumableDef().cost() <= ActiveGameSave->Gems;
    });
}

bool PlayerDataManager::canAffordPremiumItem() const {
    return anyOnOffer(ActiveGameSave->PremiumItemData, [this](const DataPremiumItem& state) {
        return !state.soldOut() && state.premiumItemDef().cost(state.CurrentLevel) <= ActiveGameSave->Gems;
    });
}

void PlayerDataManager::checkPremiumStoreItemUnlocks() {
    // The slots of a new profile ask for this while they are built, before any of them is active.
    if (!premiumStorePurchased() || !ActiveGameSave)
        return;

    // Unlocking a character also changes weapons in this map. Those further on are then skipped as
    // unlocked, and those already passed are caught by unlockWeaponsOf, so the order of the map
    // does not matter.
    for (auto& [id, state] : ActiveGameSave->PremiumItemData) {
        if (state.IsUnlocked)
            continue;
        unlockIfEarned(state, ActiveGameSave->StatsData);
        const DefPremiumItem& item = state.premiumItemDef();
        if (state.IsUnlocked && !item.IsDefault && item.PremiumItemType == PremiumItemTypeName::CHARACTER)
            unlockWeaponsOf(item, *ActiveGameSave);
    }
}

// The purchase belongs to the account, the flag to a slot. The account is therefore marked before
// the early return, and a slot gets the rest once; repeating it would mark seen items as new
// again. A save has to be active.
void PlayerDataManager::setPremiumStorePurchased() {
    mAccountData.PremiumStoreUnlocked = true;
    if (ActiveGameSave->flagIsSet(FlagType::PREMIUM_CONTENT_UNLOCKED))
        return;
    setNewFlagPremiumItems(true);
    ActiveGameSave->setFlag(FlagType::PREMIUM_CONTENT_UNLOCKED);
}

// Counts purchases, not kinds: one upgrade bought 3 times and another bought twice give 5. Locked
// upgrades add nothing.
int PlayerDataManager::numUpgradesPurchased() const {
    int purchased = 0;
    for (const auto& [id, state] : ActiveGameSave->UpgradeData)
        if (state.IsUnlocked)
            purchased += state.NumPurchased;
    return purchased;
}

// The pointers lead into the active save, so writing through them changes the profile, and they
// must not outlive it. Empty slots are skipped, which means that a position in the result is not a
// slot number.
std::vector<DataBonusBook*> PlayerDataManager::equippedBooks() const {
    GameSave& save = *ActiveGameSave;
    std::vector<DataBonusBook*> books;
    for (int slot = 0; slot < save.NumUnlockedBonusBookSlots; ++slot)
        if (save.bookEquippedInSlot(slot))
            books.push_back(&save.BonusBookData.at(save.EquippedBonusBooks[slot]));
    return books;
}

int PlayerDataManager::numBooksEquipped() const {
    return ActiveGameSave->NumUnlockedBonusBookSlots - ActiveGameSave->numFreeBonusBookSlots();
}

// With no books equipped all_of is true, so the answer is false.
bool PlayerDataManager::anyEquippedBookCanLearn() const {
    return !std::ranges::all_of(equippedBooks(), &DataBonusBook::soldOut);
}

// Each equipped book that can learn gets the full amount, not a share: 2.3 XP gives 3 to both of
// two books. The statistic rises once, by toInt of the amount before it is rounded up, even if no
// book can take any.
void PlayerDataManager::awardBookXp(double xp) {
    if (xp < MIN_BOOK_XP)
        return;
    modifyStat(GameStatType::BOOK_XP_EARNED, toInt(xp));

    std::vector<DataBonusBook*> learning;
    for (DataBonusBook* book : equippedBooks()) {
        if (book->soldOut())
            logBook(*book, fmt::format("is already at max level [Level {}] so discarding XP", book->Level));
        else
            learning.push_back(book);
    }
    if (learning.empty())
        Utils::logInfo("PlayerDataManager.awardBookXp - player either has no books equipped or all equipped books are "
                       "at max level, so discarding book xp");
    for (DataBonusBook* book : learning)
        giveXp(*book, toInt(std::ceil(xp)));
}

void PlayerDataManager::logAnalytics() const {
    if (Constants::LOG_ANALYTICS)
        for (const DataBonusBook* book : equippedBooks())
            FloxLog::logCustomBookNumBattles(book->bonusBookDef());
}

bool PlayerDataManager::hasMaxNumberOfPotions(int consumableDefId) const {
    return ActiveGameSave->ConsumableData.at(consumableDefId).isSoldOut();
}

bool PlayerDataManager::hasAtLeastOnePotion(int consumableDefId) const {
    return ActiveGameSave->ConsumableData.at(consumableDefId).NumOwned > 0;
}

// Reads the save on each call, as do the queries below, so a purchase counts at once. `at` in
// `owns` throws if the save has no entry for the item.
bool PlayerDataManager::showPlayerDamageOnEnemyHealthBar() const {
    return owns(*ActiveGameSave, SpecialItem::DAMAGE_TO_ENEMY_PREVIEW);
}

bool PlayerDataManager::showEnemyDamageOnPlayerHealthBar() const {
    return owns(*ActiveGameSave, SpecialItem::DAMAGE_TO_HERO_PREVIEW);
}

bool PlayerDataManager::addHealthPotionsToTreasureChests() const {
    return owns(*ActiveGameSave, SpecialItem::HEALTH_POTIONS_IN_CHESTS);
}

bool PlayerDataManager::showSkullIconsOnEnemyProgressBar() const {
    return owns(*ActiveGameSave, SpecialItem::SKULL_ICONS);
}

bool PlayerDataManager::useUpgradedTreasureChests() const {
    return owns(*ActiveGameSave, SpecialItem::UPGRADED_CHESTS);
}

bool PlayerDataManager::addPurifyPotionsToTreasureChests() const {
    return owns(*ActiveGameSave, SpecialItem::PURIFY_POTIONS_IN_CHESTS);
}

} // namespace runevale
