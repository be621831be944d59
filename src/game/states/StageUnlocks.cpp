/*
 * Reads a stage's unlock text and opens what it names in the active save, with a popup to announce
 * it. The STORES table ties each store keyword to its save fields, item count and reward types
 * through member pointers, so openStore and openTier serve all stores alike. A tier of 1 opens the
 * store itself, and other tiers add to its stock. Book slots and crystals are handled after the
 * table has found no match.
 */
#include "game/states/StageUnlocks.h"

#include "GlobalAccess.h"
#include "engine/data/Text.h"
#include "framework/DefDataManager.h"
#include "framework/ui/PopupManager.h"
#include "game/ui/popups/PopupDataReward.h"
#include "game/ui/popups/PopupReward.h"

#include <algorithm>

namespace runevale {
namespace {

constexpr int NOT_GIVEN = PopupDataReward::NONE;

// Each pair of arguments makes a plain function that fits Store::countItems. The definitions are
// looked up at the call, which lets the table be constexpr although the data is loaded at run
// time.
template <auto table, auto tierColumn>
int countItemsOfTier(int tier) {
    return static_cast<int>(std::ranges::count_if(
        (*Globals::GameData).*table, [tier](const auto& entry) { return entry.second.*tierColumn == tier; }));
}

// The pointers name members, not objects; they are applied to the save or the player data at the
// moment of use.
struct Store {
    std::string_view keyword;
    bool GameSave::*locked;
    int GameSave::*highestTier;
    int (*countItems)(int tier);
    RewardType openedReward;
    RewardType moreItemsReward;
    void (PlayerDataManager::*setNewFlag)(bool isNew, int tier);
};

constexpr Store STORES[] = {
    {"UPGRADE_SHOP_TIER", &GameSave::UpgradesStoreLocked, &GameSave::UpgradesStoreMaxUpgradeTier,
     countItemsOfTier<&DefDataManager::mUpgradeDefs, &DefUpgrade::UpgradeTier>, RewardType::SHOP_UNLOCK_UPGRADES,
     RewardType::SHOP_MORE_ITEMS_UPGRADES, &PlayerDataManager::setNewFlagUpgrades},
    {"BOOK_SHOP_TIER", &GameSave::BookStoreLocked, &GameSave::BookStoreMaxBookTier,
     countItemsOfTier<&DefDataManager::mBonusBookDefs, &DefBonusBook::BookTier>, RewardType::SHOP_UNLOCK_BOOKS,
     RewardType::SHOP_MORE_ITEMS_BOOKS, &PlayerDataManager::setNewFlagBooks},
    {"SPECIAL_SHOP_TIER", &GameSave::SpecialStoreLocked, &GameSave::SpecialStoreMaxSpecialTier,
     countItemsOfTier<&DefDataManager::mSpecialDefs, &DefSpecial::SpecialTier>, RewardType::SHOP_UNLOCK_SPECIAL,
     RewardType::SHOP_MORE_ITEMS_SPECIAL, &PlayerDataManager::setNewFlagSpecialItems},
    {"CONSUMABLE_SHOP_TIER", &GameSave::ConsumableStoreLocked, &GameSave::ConsumableStoreMaxTier,
     countItemsOfTier<&DefDataManager::mConsumableDefs, &DefConsumable::ConsumableTier>,
     RewardType::SHOP_UNLOCK_CONSUMABLES, RewardType::SHOP_MORE_ITEMS_CONSUMABLES,
     &PlayerDataManager::setNewFlagConsumables},
};

// NOT_GIVEN marks a number that the reward doesn't have. With toFront the popup goes ahead of
// those already waiting.
void queueReward(RewardType type, int numUnlocked = NOT_GIVEN, int tier = NOT_GIVEN, bool toFront = false) {
    const auto options = std::make_shared<PopupDataReward>(type, NOT_GIVEN, numUnlocked, tier);
    options->TweenType = PopupTweenType::SLIDE_RIGHT_TO_LEFT;
    PopupManager::getInstance().enqueue<PopupReward>(options, true, PopupManager::DEFAULT_OVERLAY_ALPHA, toFront);
}

// Writes the tier without comparing; openTier has made sure that it is higher.
void stockTier(const Store& store, int tier) {
    activeSave().*store.highestTier = tier;
    ((*Globals::PlayerData).*store.setNewFlag)(true, tier);
}

void openStore(const Store& store) {
    activeSave().*store.locked = false;
    // The upgrades come first, and open the shop as a whole.
    if (store.locked == &GameSave::UpgradesStoreLocked)
        activeSave().StoreLocked = false;
    // Goes to the front, so that the opening is announced before other queued rewards.
    queueReward(store.openedReward, NOT_GIVEN, 1, true);
    stockTier(store, 1);
}

// Tiers only rise: with 2 as the highest, another 2 is ignored and 3 goes on.
void openTier(const Store& store, int tier) {
    if (tier <= activeSave().*store.highestTier)
        return;
    // A tier without items is recorded all the same, but no popup announces it.
    if (const int count = store.countItems(tier); count > 0)
        queueReward(store.moreItemsReward, count, tier);
    stockTier(store, tier);
}

/// 0 where there is no digit.
int digitAt(std::string_view text, std::size_t position) {
    // Reads a single digit, so 9 is the highest tier a text can name.
    return position < text.size() && text[position] >= '0' && text[position] <= '9' ? text[position] - '0' : 0;
}

} // namespace

void StageUnlocks::apply(std::string_view specialUnlocks) {
    for (const Store& store : STORES) {
        // Must come before the looser test below, which would match this text too and lead to
        // openTier, where the store's lock is never lifted.
        if (specialUnlocks == std::string(store.keyword) + "_1")
            return openStore(store);
        // The position counts from the start of the text, so the keyword has to stand there. In
        // BOOK_SHOP_TIER_3 the keyword takes 14 characters, and the digit is at index 15.
        if (contains(specialUnlocks, store.keyword))
            return openTier(store, digitAt(specialUnlocks, store.keyword.size() + 1));
    }
    if (contains(specialUnlocks, "BOOK_SLOT")) {
        // The popup depends on a slot really having been unlocked.
        if (activeSave().unlockBonusBookSlot())
            queueReward(RewardType::BOOK_SLOT);
    } else if (contains(specialUnlocks, "UNLOCK_CRYSTALS")) {
        activeSave().CrystalsUnlocked = true;
        queueReward(RewardType::CRYSTALS);
    }
}

} // namespace runevale
