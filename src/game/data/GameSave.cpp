/*
 * Builds a save slot from the game data, tops it up when that data holds records the slot lacks,
 * and then changes its equipment, potions, flags and play records. Creation and catching up share
 * the `addMissing` helpers, which leave existing states alone. What is equipped is kept twice, in
 * a list of choices and as `IsEquipped` on the item's state, and the equip methods update both
 * together. `Globals::GameData` must be in place before a slot is built, and some methods also
 * work through `Globals::PlayerData` or the current battle.
 */
#include "game/data/GameSave.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/location/ObstacleEnemy.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int STARTING_SPELL = 1;
constexpr int STARTING_UPGRADE_TIER = 1;
constexpr int STARTING_BOOK_TIER = 0;
constexpr int STARTING_DIFFICULTY = 1;

/// 1, 2, Enter, Control, Space, Tab, F1 and F11. Saves hold these numbers.
constexpr std::array<int, NUM_BINDINGS> DEFAULT_KEY_CODES = {49, 50, 13, 17, 32, 9, 112, 122};

/// Calls `init(state, record)` on a new state for every record that has none.
template <class States, class Defs, class Init>
void addMissing(States& states, const Defs& defs, Init init) {
    // `try_emplace` inserts a default state only when the id is absent, so `init` never runs on a
    // state that already holds progress.
    for (const auto& [id, def] : defs)
        if (const auto [entry, added] = states.try_emplace(id); added)
            init(entry->second, def);
}

// An id that was never stored reads as false, and the lookup does not insert it.
bool isSet(const std::map<int, bool>& table, int id) {
    const auto entry = table.find(id);
    return entry != table.end() && entry->second;
}

} // namespace

// Starts from an empty slot, so nothing from an earlier playthrough survives. The steps below
// depend on their order: records first, then the slot lists, then the starting spell.
void GameSave::initWithDefaults(const std::string& uniqueId, int saveSlotIndex) {
    *this = {};
    UniqueId = uniqueId;
    SaveSlotIndex = saveSlotIndex;
    Gems = Constants::STARTING_GEMS;

    initPremiumItemData();
    // Runs before `addMissingStates`, which would otherwise create these achievements with
    // `addedInUpdate` true. By then none is missing, so that call adds nothing.
    addMissingAchievements(false);
    addMissingStates();

    // The spell list must have its entry before `equipSpell` reads index 0 with `at`.
    EquippedSpells = {EMPTY_SLOT};
    // All book slots exist from the start, locked ones included; `NumUnlockedBonusBookSlots` sets
    // how many of them are searched.
    EquippedBonusBooks.assign(Constants::MAX_BONUS_BOOK_SLOTS, EMPTY_SLOT);
    NumUnlockedBonusBookSlots = 1;
    // Needs the state that `addMissingStates` made for this spell, since `equipSpell` reads it
    // with `at`.
    equipSpell(STARTING_SPELL, 0);

    StoreLocked = BookStoreLocked = UpgradesStoreLocked = SpecialStoreLocked = ConsumableStoreLocked = true;
    NextNumGamesToShowVungleAd = 1;
    initKeyBindings();
}

void GameSave::initPremiumItemData() {
    EquippedPremiumItems = {};
    // With the old records gone, `addMissingPremiumItems` creates every one afresh from the choice
    // made below.
    PremiumItemData.clear();
    // The choice comes first, so that of two defaults of one type only the one chosen is equipped.
    for (const auto& [id, item] : Globals::GameData->getPremiumItemDefs())
        if (item.IsDefault)
            EquippedPremiumItems.equip(item);
    addMissingPremiumItems();
    Globals::PlayerData->checkPremiumStoreItemUnlocks();
}

void GameSave::initKeyBindings() {
    KeyBindings.clear();
    setToDefaultKeyBindings(KeyBindings);
}

void GameSave::setToDefaultKeyBindings(std::vector<int>& bindings) {
    // Grows a list that is too short but never shrinks one, so entries beyond the defaults keep
    // their values. `initKeyBindings` clears the list first and therefore ends with exactly the
    // defaults.
    bindings.resize(std::max(bindings.size(), DEFAULT_KEY_CODES.size()));
    std::ranges::copy(DEFAULT_KEY_CODES, bindings.begin());
}

// Can be repeated on a slot in use, because each step adds only what is absent. The shuffled
// orders are the exception: they are set up anew when their number of entries has changed.
void GameSave::addMissingStates() {
    addMissingEnemies();
    addMissingShopItems();
    addMissingPremiumItems();
    addMissingQuestsAndStages();
    addMissingAchievements(true);
    renewShuffledOrders();
}

void GameSave::addMissingEnemies() {
    const DefDataManager& data = *Globals::GameData;
    const auto init = [](DataEnemy& state, const DefEnemy& enemy) { state.init(enemy.DefId, 0, 0, 0, 0, 0); };
    addMissing(EnemyData, data.getEnemyDefs(), init);
    addMissing(MinibossData, data.getMinibossDefs(), init);
    addMissing(BossData, data.getBossDefs(), init);
    addMissing(ChallengeEnemyData, data.getChallengeEnemyDefs(), init);
}

void GameSave::addMissingShopItems() {
    const DefDataManager& data = *Globals::GameData;
    addMissing(SpellData, data.getSpellDefs(), [](auto& state, const auto& spell) { state.init(spell.DefId, false); });
    addMissing(UpgradeData, data.getUpgradeDefs(), [](auto& state, const auto& upgrade) {
        // Only upgrades of the starting tier begin unlocked, with no purchases made.
        state.init(upgrade.DefId, upgrade.UpgradeTier == STARTING_UPGRADE_TIER, 0);
    });
    addMissing(BonusBookData, data.getBonusBookDefs(), [](auto& state, const auto& book) {
        state.init(book.DefId, book.BookTier == STARTING_BOOK_TIER, false);
    });
    // Generic, because specials and consumables have different state types but both start from
    // their id alone.
    const auto initLocked = [](auto& state, const auto& item) { state.init(item.DefId); };
    addMissing(SpecialData, data.getSpecialDefs(), initLocked);
    addMissing(ConsumableData, data.getConsumableDefs(), initLocked);
}

void GameSave::addMissingPremiumItems() {
    addMissing(PremiumItemData, Globals::GameData->getPremiumItemDefs(), [this](auto& state, const auto& item) {
        state.init(item.DefId, item.IsDefault);
        // A default item that the game data gained later is owned, but the player's choice of its type stays.
        state.IsEquipped = item.IsDefault && EquippedPremiumItems.isEquipped(item);
    });
}

void GameSave::addMissingQuestsAndStages() {
    for (const auto& [id, quest] : Globals::GameData->getEndlessQuestDefs())
        addQuestIfMissing(EndlessQuestData, ActiveEndlessQuests, id, QuestType::ENDLESS);

    for (const auto& [id, difficulty] : Globals::GameData->getStoryDifficultyDefs()) {
        const auto [entry, added] = StoryDifficultyData.try_emplace(id);
        // `init` already adds the quests and stages, so for a new difficulty the two calls after
        // it find nothing to do. They matter for a difficulty the slot already had, whose
        // definitions may have grown.
        if (added)
            entry->second.init(id, id == STARTING_DIFFICULTY);
        entry->second.addMissingQuests();
        entry->second.addMissingStages();
    }
}

// The lambda collects each id as its state is created, so the result is empty when nothing was
// missing.
std::vector<int> GameSave::addMissingAchievements(bool addedInUpdate) {
    std::vector<int> added;
    addMissing(AchievementData, Globals::GameData->getAchievementDefs(), [&](auto& state, const auto& achievement) {
        state.init(achievement.DefId, false, addedInUpdate);
        added.push_back(achievement.DefId);
    });
    return added;
}

void GameSave::renewShuffledOrders() {
    const auto renew = [](ShuffledOrder& order, const std::vector<std::string>& entries) {
        // Only the count is compared: going from 50 to 52 entries sets up a new order, while
        // replacing one entry with another keeps the current one.
        if (order.Indices.size() != entries.size())
            order.init(static_cast<int>(entries.size()));
    };
    renew(TreasureWordData, Globals::GameData->getTreasureWords());
    renew(LoadingTipsData, Globals::GameData->getLoadingTips());
}

bool GameSave::unlockBonusBookSlot() {
    if (NumUnlockedBonusBookSlots >= Constants::MAX_BONUS_BOOK_SLOTS) {
        Utils::logInfo(fmt::format("GameSave.unlockBonusBookSlot but the player already has {} slots unlocked",
                                   NumUnlockedBonusBookSlots));
        return false;
    }
    // The count before the increment is the zero-based index of the new slot: with one slot
    // unlocked, index 1 is opened.
    Utils::logInfo(fmt::format("GameSave.unlockBonusBookSlot for book slot {}", NumUnlockedBonusBookSlots));
    ++NumUnlockedBonusBookSlots;
    Utils::logInfo(
        fmt::format("GameSave.unlockBonusBookSlot the player now has {} bonus book slots", NumUnlockedBonusBookSlots));
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(NumUnlockedBonusBookSlots == 2 ? FloxEventType::BOOK_SLOT_2_UNLOCKED
                                                         : FloxEventType::BOOK_SLOT_3_UNLOCKED);
    return true;
}

// `operation` only names the calling method in the error text.
DataBonusBook& GameSave::bookForEquipping(int bonusBookDefId, std::string_view operation) {
    const auto entry = BonusBookData.find(bonusBookDefId);
    if (entry == BonusBookData.end())
        Utils::logError(fmt::format("GameSave.{}({}) but that bonus book has no data", operation, bonusBookDefId));
    return entry->second;
}

void GameSave::equipBonusBookInSlot(int bonusBookDefId, int slotIndex) {
    DataBonusBook& book = bookForEquipping(bonusBookDefId, "equipBonusBookInSlot");
    int& slot = EquippedBonusBooks.at(slotIndex);
    // Putting a book into the slot it already occupies displaces nothing.
    if (slot != EMPTY_SLOT && slot != bonusBookDefId) {
        Utils::logInfo(fmt::format("GameSave.equipBonusBookInSlot takes book {} out of slot {}", slot, slotIndex));
        // `slot` still holds the old book's id here. Once it is overwritten below, that book could
        // no longer be found to clear its mark.
        BonusBookData.at(slot).IsEquipped = false;
    }
    book.IsEquipped = true;
    slot = bonusBookDefId;
}

int GameSave::unequipBonusBook(int bonusBookDefId) {
    DataBonusBook& book = bookForEquipping(bonusBookDefId, "unequipBonusBook");
    // Cleared before the search, so the book ends up unequipped even when no slot holds it and the
    // result is -1.
    book.IsEquipped = false;
    for (int index = 0; index < NumUnlockedBonusBookSlots; ++index) {
        if (EquippedBonusBooks.at(index) == bonusBookDefId) {
            EquippedBonusBooks[index] = EMPTY_SLOT;
            return index;
        }
    }
    Utils::logInfo(fmt::format("GameSave.unequipBonusBook({}) but that book is not currently equipped in any slot",
                               book.bonusBookDef().getName()));
    return -1;
}

bool GameSave::bookEquippedInSlot(int slotIndex) const {
    return EquippedBonusBooks.at(slotIndex) != EMPTY_SLOT;
}

int GameSave::numFreeBonusBookSlots() const {
    int free = 0;
    // Locked slots start out empty too, so the loop stops at the unlocked count. With two slots
    // unlocked and one book equipped, the result is 1.
    for (int index = 0; index < NumUnlockedBonusBookSlots; ++index)
        free += !bookEquippedInSlot(index);
    return free;
}

int GameSave::firstEmptyBonusBookSlotIndex() const {
    for (int index = 0; index < NumUnlockedBonusBookSlots; ++index)
        if (!bookEquippedInSlot(index))
            return index;
    return -1;
}

// Puts a spell that is not yet equipped into a slot, replacing what was there.
void GameSave::equipSpell(int spellDefId, int slotIndex) {
    DataSpell& spell = SpellData.at(Globals::GameData->getSpellDef(spellDefId).DefId);
    if (spell.IsEquipped)
        Utils::logError(fmt::format("GameSave.equipSpell({}) but that spell is already equipped", spellDefId));

    int& slot = EquippedSpells.at(slotIndex);
    if (slot != EMPTY_SLOT) {
        Utils::logInfo(fmt::format("GameSave.equipSpell takes spell {} out of slot {}", slot, slotIndex));
        // Must come before `slot` is overwritten, since the old id is what leads to the displaced
        // spell.
        SpellData.at(slot).IsEquipped = false;
    }
    spell.IsEquipped = true;
    slot = spellDefId;
}

void GameSave::equipPremiumItem(const DefPremiumItem& item) {
    Utils::logInfo(fmt::format("GameSave.equipPremiumItem({})", item.DefId));
    // Unmarks every item of this type, so that the one marked below is the only one equipped;
    // items of other types keep their state.
    for (auto& [id, state] : PremiumItemData)
        if (state.premiumItemDef().PremiumItemType == item.PremiumItemType)
            state.IsEquipped = false;
    EquippedPremiumItems.equip(item);
    PremiumItemData.at(item.DefId).IsEquipped = true;
    Utils::logInfo(fmt::format("Equipped {}", item.getName()));
}

bool GameSave::giveConsumable(const DefConsumable& consumable) {
    DataConsumable& state = ConsumableData.at(consumable.DefId);
    // With a capacity of 3, a third potion is accepted and a fourth refused. `>=` also refuses
    // when the count already exceeds the capacity.
    if (const int capacity = consumable.maxCapacity(); state.NumOwned >= capacity) {
        Utils::logInfo(fmt::format("GameSave.giveConsumable tried to give one more instance of consumable with def ID "
                                   "{} but already at max capacity ({})",
                                   consumable.DefId, capacity));
        return false;
    }
    ++state.NumOwned;
    return true;
}

void GameSave::useConsumable(const DefConsumable& consumable) {
    DataConsumable& state = ConsumableData.at(consumable.DefId);
    // Checked before the effect is applied, so a failed call changes nothing and the count cannot
    // drop below 0.
    if (state.NumOwned <= 0)
        throw Error(fmt::format(
            "GameSave.UseConsumable for consumable with def ID {} but the player doesn't have any of those to use",
            consumable.DefId));

    // The potion is deducted only after its effect, so an exception thrown by `applyItem` leaves
    // the count as it was.
    consumable.applyItem();
    --state.NumOwned;
    Globals::PlayerData->modifyStat(GameStatType::POTIONS_USED, 1);

    if (Constants::LOG_ANALYTICS) {
        const GameSettings& battle = *Globals::CurrentGameSettings;
        const bool inStory = battle.GameMode == GameModeType::STORY;
        // The stage definition is read only in story mode.
        FloxLog::logEvent(FloxEventType::POTION_USED, inStory ? fmt::format("Stage_{}", battle.StageDef->DefId) : "");
    }
}

bool GameSave::tutorialHasBeenViewed(int tutorialId) const {
    return isSet(TutorialsViewed, tutorialId);
}

void GameSave::markTutorialAsViewed(int tutorialId) {
    Utils::logInfo(fmt::format("Marking tutorial {} as viewed", tutorialId));
    TutorialsViewed[tutorialId] = true;
}

bool GameSave::flagIsSet(FlagType flag) const {
    return isSet(Flags, static_cast<int>(flag));
}

void GameSave::setFlag(FlagType flag) {
    Utils::logInfo(fmt::format("Setting flag {} to true", static_cast<int>(flag)));
    Flags[static_cast<int>(flag)] = true;
}

void GameSave::clearFlag(FlagType flag) {
    Utils::logInfo(fmt::format("Clearing flag {} (setting to false)", static_cast<int>(flag)));
    // Stores false instead of removing the entry; `flagIsSet` gives the same answer for both.
    Flags[static_cast<int>(flag)] = false;
}

// One word feeds three lists. With a base damage of 10 and a total of 25, `BestWordData` is given
// 10 and `BestWordDataWithBonuses` 25.
void GameSave::wordPlayed(const std::string& word, int numLetters, int baseDamage, int totalDamage) {
    LongestWordData.addWord(word, numLetters);
    BestWordData.addWord(word, numLetters, baseDamage);
    BestWordDataWithBonuses.addWord(word, numLetters, totalDamage);
}

// Leaves both damage lists untouched.
void GameSave::wordPlayedLongestWordOnly(const std::string& word, int numLetters) {
    LongestWordData.addWord(word, numLetters);
}

void GameSave::updateStatsPlayerReceiveDamageFromEnemy(int damage, bool killedPlayer) {
    Globals::PlayerData->modifyStat(GameStatType::PLAYER_DAMAGE_TAKEN, damage);

    // Bound by reference, so the sums below land in the enemy's own record and not in a copy.
    DataEnemy& enemy = static_cast<ObstacleEnemy*>(Globals::CurObstacle)->EnemyDef->enemyData();
    enemy.DamageTakenFrom = wrappingAdd(enemy.DamageTakenFrom, damage);
    // The bool adds 1 for a killing blow and 0 otherwise.
    enemy.NumTimesKilledPlayer = wrappingAdd(enemy.NumTimesKilledPlayer, killedPlayer);
}

// Stages without a score add 0. A difficulty the slot has no state for makes `at` throw.
int GameSave::getTotalScoreForDifficulty(int difficulty) const {
    int total = 0;
    for (const auto& [id, stage] : StoryDifficultyData.at(difficulty).StageData)
        total = wrappingAdd(total, stage.HighScore);
    return total;
}

int GameSave::numActiveQuestsCurrentlyCompleted() const {
    // An active entry can be null after a rotation, so the pointer is tested before `IsFinished`
    // is read.
    const auto finished = [](const auto& quest) { return quest && quest->IsFinished; };
    return static_cast<int>(std::ranges::count_if(Globals::PlayerData->getActiveQuests(), finished));
}

bool GameSave::hasBeenUsed() const {
    // Either sign is enough: the flag marks a slot as used even while its recorded play time is
    // still 0.
    return StatsData.readValue(GameStatType::PLAY_TIME) > 0 || flagIsSet(FlagType::SAVE_FILE_HAS_BEEN_USED);
}

} // namespace runevale
