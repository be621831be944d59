// The operations of a save slot that spend its gems.

#include "game/data/GameSave.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxGameMode.h"
#include "analytics/flox/FloxLog.h"
#include "analytics/flox/FloxMenuPurchaseType.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/NotificationManager.h"

#include <fmt/format.h>

namespace runevale {

namespace {

/// The analytics event of each special item that has one of its own.
const std::map<int, std::string_view> SPECIAL_ITEM_EVENTS = {
    {1, FloxEventType::ENEMY_HP_BAR_PREVIEW_PURCHASED},     {2, FloxEventType::PLAYER_HP_BAR_PREVIEW_PURCHASED},
    {3, FloxEventType::TREASURE_CHEST_POTIONS_PURCHASED},   {4, FloxEventType::ENEMY_SKULL_ICONS_PURCHASED},
    {5, FloxEventType::UPGRADED_TREASURE_CHESTS_PURCHASED},
};

/// `call` is the operation as the log names it, `what` the kind of thing being bought.
void requireGems(std::string_view call, std::string_view what, int price, int gems) {
    // Only a price above the balance is reported, so a price of 50 with exactly 50 gems passes and
    // leaves 0.
    if (gems < price)
        Utils::logError(fmt::format("{} but {} costs {} gems, and the player only has {} gems...what happened?", call,
                                    what, price, gems));
}

// Callers pass the balance as it stands after spendGems, so the first line reports what is left
// and not what was there before.
void logPurchase(std::string_view call, int price, int gemsLeft, std::string_view item) {
    Utils::logInfo(fmt::format("{} for {} gems, and the player now has {} gems remaining", call, price, gemsLeft));
    Utils::logInfo(fmt::format("Purchased {}", item));
}

// The level passed in is the one reached by the purchase, so callers raise their counter before
// they build this text.
std::string atLevel(std::string_view name, int level) {
    return fmt::format("{}, now at level {}", name, level);
}

// Counts through Globals::PlayerData, the same route spendGems uses for GEMS_SPENT, rather than
// writing to StatsData here.
void countOne(GameStatType stat) {
    Globals::PlayerData->modifyStat(stat, 1);
}

} // namespace

// The balance and the GEMS_SPENT statistic move together here, so purchases go through this method
// instead of changing Gems themselves. With 120 gems and a price of 50, Gems becomes 70 and the
// statistic grows by 50.
void GameSave::spendGems(int gems) {
    Gems = wrappingAdd(Gems, -gems);
    Globals::PlayerData->modifyStat(GameStatType::GEMS_SPENT, gems);
}

// Buys the next level of an upgrade and returns the price paid. The slot must already hold a state
// for the upgrade's id, because at() throws on an unknown one. The sold-out and gem checks come
// before the first change to the slot.
int GameSave::purchaseUpgrade(const DefUpgrade& upgrade) {
    const std::string call = fmt::format("GameSave.purchaseUpgrade({})", upgrade.DefId);
    DataUpgrade& state = UpgradeData.at(upgrade.DefId);
    if (state.soldOut())
        Utils::logError(call + " but that upgrade was already purchased...what happened?");
    // The price depends on how many levels are owned before this purchase, so it is read ahead of
    // the increment. With NumPurchased at 2 the player pays cost(2), and the log then says level
    // 3.
    const int price = upgrade.cost(state.NumPurchased);
    requireGems(call, "that upgrade", price, Gems);

    spendGems(price);
    ++state.NumPurchased;
    if (Constants::LOG_ANALYTICS) {
        FloxLog::logMenuPurchase(FloxMenuPurchaseType::UPGRADE, FloxGameMode::GENERAL);
        FloxLog::logCustomUpgradePurchased(upgrade);
    }
    // Gems and NumPurchased are both read after their change, which gives the log the new balance
    // and the new level.
    logPurchase(call, price, Gems, atLevel(upgrade.getName(), state.NumPurchased));
    countOne(GameStatType::UPGRADES_PURCHASED);
    // Comes last so that the unlock check sees the new level, the gems spent and the raised
    // purchase count.
    Globals::PlayerData->checkPremiumStoreItemUnlocks();
    return price;
}

// Covers both the first purchase of a book and its later levels; the state before the purchase
// decides which of the two is logged and counted.
int GameSave::purchaseBonusBook(const DefBonusBook& book) {
    const std::string call = fmt::format("GameSave.purchaseBonusBook({})", book.DefId);
    DataBonusBook& state = BonusBookData.at(book.DefId);
    if (state.soldOut())
        Utils::logError(fmt::format("{} but that bonus book is sold out, it's at Level {}", call, state.Level));
    // Book prices are looked up by the level being bought, whereas upgrades and weapons use the
    // level already reached. A book at level 2 is charged getCost(3).
    const int price = book.getCost(state.Level + 1);
    if (Gems < price)
        Utils::logError(
            fmt::format("{} but that bonus book costs {} gems for level {}, and the player only has {} gems", call,
                        price, state.Level + 1, Gems));

    // Has to be read before Level is raised, since afterwards a newly bought book could no longer
    // be told from an upgraded one.
    const bool firstPurchase = !state.owned();
    ++state.Level;
    // Experience does not carry over: a book with 80 points towards its next level starts the
    // bought level at 0.
    state.Xp = 0;
    spendGems(price);
    if (Constants::LOG_ANALYTICS) {
        FloxLog::logMenuPurchase(firstPurchase ? FloxMenuPurchaseType::BOOK_UNLOCK
                                               : FloxMenuPurchaseType::BOOK_UPGRADE);
        if (firstPurchase)
            FloxLog::logCustomBookPurchased(book);
    }
    logPurchase(call, price, Gems, atLevel(book.getName(), state.Level));
    // A purchase raises one of the two statistics, never both, so first purchases are not included
    // in the upgrade count.
    countOne(firstPurchase ? GameStatType::BONUS_BOOKS_PURCHASED : GameStatType::BONUS_BOOK_UPGRADES_PURCHASED);
    return price;
}

// Raises a character weapon by one level. Other premium items have no levels to buy here, so they
// return 0 before anything is looked up, spent or logged.
int GameSave::purchasePremiumItemUpgrade(const DefPremiumItem& item) {
    if (item.PremiumItemType != PremiumItemTypeName::CHAR_WEAPON)
        return 0;
    const std::string call = fmt::format("GameSave.purchasePremiumItemUpgrade({})", item.DefId);
    DataPremiumItem& state = PremiumItemData.at(item.DefId);
    if (state.soldOut())
        Utils::logError(call + " but that weapon is already at max level");
    // Priced by the current level, before the increment: a weapon at level 0 pays cost(0) and ends
    // at level 1.
    const int price = item.cost(state.CurrentLevel);
    requireGems(call, "that weapon upgrade", price, Gems);

    spendGems(price);
    ++state.CurrentLevel;
    if (Constants::LOG_ANALYTICS) {
        FloxLog::logMenuPurchase(FloxMenuPurchaseType::WEAPON_UPGRADE, FloxGameMode::GENERAL);
        FloxLog::logCustomWeaponUpgradePurchased(item);
    }
    logPurchase(call, price, Gems, atLevel(item.getName(), state.CurrentLevel));
    countOne(GameStatType::WEAPON_UPGRADES_PURCHASED);
    return price;
}

// A special item is bought once, so a flag takes the place of a level and the price takes no
// argument. Apart from the gems spent, no purchase statistic is raised.
int GameSave::purchaseSpecial(const DefSpecial& special) {
    const std::string call = fmt::format("GameSave.purchaseSpecial({})", special.DefId);
    DataSpecial& state = SpecialData.at(special.DefId);
    if (state.IsPurchased)
        Utils::logError(call + " but that item was already purchased...what happened?");
    const int price = special.cost();
    requireGems(call, "that item", price, Gems);

    spendGems(price);
    state.IsPurchased = true;
    if (Constants::LOG_ANALYTICS) {
        FloxLog::logMenuPurchase(FloxMenuPurchaseType::SPECIAL_ITEM, FloxGameMode::GENERAL);
        FloxLog::logCustomSpecialItemPurchased(special);
        // Items without an entry in the table still send the two general purchase events above;
        // the lookup uses find so that a missing id simply adds no further event.
        if (const auto event = SPECIAL_ITEM_EVENTS.find(special.DefId); event != SPECIAL_ITEM_EVENTS.end())
            FloxLog::logEvent(event->second);
    }
    logPurchase(call, price, Gems, special.getName());
    return price;
}

// Finishes an active quest for gems. The quest is dereferenced at once and must not be null. Its
// state is changed in place, so other holders of the same pointer see it finished too.
int GameSave::purchaseQuestCompletion(const std::shared_ptr<DataQuest>& quest, bool suppressNotifier) {
    const std::string call = fmt::format("GameSave.purchaseQuestCompletion({})", quest->QuestDefId);
    if (!quest->IsActive)
        Utils::logError(call + " but that quest was not active!");
    const int price = quest->questDef().skipQuestCost();
    requireGems(call, "that quest", price, Gems);

    quest->markAsFinished();
    // Fills the progress up to the goal, so a quest bought at 3 of 10 reads 10 of 10, like one
    // that was played to its end.
    quest->CurrentValue = quest->questDef().RequiredValue;
    quest->Purchased = true;
    // Queued after the quest's fields are set, so the notification is handed a quest that is
    // already complete.
    if (!suppressNotifier)
        NotificationManager::getInstance().queueQuestCompleteNotification(quest);
    spendGems(price);
    logPurchase(call, price, Gems, "the quest " + quest->getDescriptionShort());
    countOne(GameStatType::QUEST_COMPLETIONS_PURCHASED);

    // The game mode of the event comes from the story quest's difficulty, so quests of another
    // type send no analytics from here.
    if (Constants::LOG_ANALYTICS && quest->QuestType == QuestType::STORY) {
        const DefStoryQuest& storyQuest = Globals::GameData->getStoryQuestDef(quest->QuestDefId);
        FloxLog::logMenuPurchase(FloxMenuPurchaseType::QUEST_COMPLETION,
                                 FloxGameMode::story(storyQuest.StoryDifficultyDefId));
        FloxLog::logCustomStoryQuestCompletePurchased(storyQuest);
    }
    return price;
}

// Hands over the slot's own flag by reference, which purchaseMode then sets to true.
int GameSave::purchaseEndlessMode() {
    return purchaseMode(EndlessModeUnlocked, Constants::COST_ENDLESS_MODE_UNLOCK, "GameSave.purchaseEndlessMode",
                        FloxEventType::UNLOCK_ENDLESS_MODE);
}

int GameSave::purchaseArenaMode() {
    return purchaseMode(ArenaModeUnlocked, Constants::COST_ARENA_MODE_UNLOCK, "GameSave.purchaseArenaMode",
                        FloxEventType::UNLOCK_ARENA_MODE);
}

// Shared path of both mode unlocks. The flag is a reference into the slot, tested before the
// charge and set after it, so assigning it is what unlocks the mode.
int GameSave::purchaseMode(bool& unlocked, int price, std::string_view call, std::string_view event) {
    if (unlocked)
        Utils::logError(fmt::format("{} that was already purchased...what happened?", call));
    requireGems(call, "that", price, Gems);

    spendGems(price);
    unlocked = true;
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(event);
    logPurchase(call, price, Gems, "a game mode");
    return price;
}

// The caller supplies the price, which is charged as given and returned. The potion is added to
// the slot first, then the gems are taken and the purchase is counted.
int GameSave::purchasePotion(int consumableDefId, int gems) {
    giveConsumable(Globals::GameData->getConsumableDef(consumableDefId));
    spendGems(gems);
    countOne(GameStatType::POTIONS_BOUGHT);
    return gems;
}

} // namespace runevale
