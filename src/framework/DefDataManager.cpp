/*
 * Holds the game's definition tables and answers look-ups in them by ID, type or difficulty. Once
 * the tables are filled, `finalInit` has to run: it groups enemies, quests, stages and background
 * tiles, parses the stages' texts and builds the word and tip lists. The groups hold pointers into
 * the tables rather than copies, so a record must stay in its table for as long as its group is
 * used. Bad data and unknown keys end in an `Error` that names the method called, so getters
 * return references and callers need no null check.
 */
#include "framework/DefDataManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "framework/PlayerDataManager.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int NUM_TREASURE_WORD_CATEGORIES = 10;
// The longest length allowed: a word of 10 passes and one of 11 stops the start-up. It is compared
// with `utf8Length`, not with the number of bytes.
constexpr int MAX_TREASURE_WORD_LENGTH = 10;

// Being `[[noreturn]]`, it lets a function that returns a reference end in this call without a
// return statement. An unknown enemy 99 reads "DefDataManager.getEnemyDef called with invalid def
// ID [99]".
[[noreturn]] void failLookUp(std::string_view caller, std::string_view key, int id) {
    throw Error(fmt::format("DefDataManager.{} called with invalid {} [{}]", caller, key, id));
}

// The getters pass their own `__func__` as `caller`, so that the error names the method the game
// called and not this helper. The reference points into the table itself.
template <class T>
const T& lookUp(const std::map<int, T>& table, int id, std::string_view caller, std::string_view key = "def ID") {
    const auto found = table.find(id);
    if (found == table.end())
        failLookUp(caller, key, id);
    return found->second;
}

// Differs from `lookUp` in its message, which names the member that lacks the entry. A list that
// is present but empty is returned as it is.
template <class T>
const T& lookUpEnemyLists(const std::map<int, T>& lists, int difficulty, std::string_view caller,
                          std::string_view member) {
    if (const auto found = lists.find(difficulty); found != lists.end())
        return found->second;
    // The index is named only if there are other entries: a missing 9 gives "mEnemyDifficulties[9]
    // is null", while a map with nothing in it gives just "mEnemyDifficulties is null".
    const std::string index = lists.empty() ? "" : fmt::format("[{}]", difficulty);
    throw Error(fmt::format("DefDataManager.{} called but {}{} is null", caller, member, index));
}

// Compares the type as well as the number, so an item of another type with the same `IdForType` is
// passed over. The table is walked in order of def ID and the first match wins.
const DefPremiumItem& lookUpByIdForType(const DefTable<DefPremiumItem>& items, std::string_view type, int idForType,
                                        std::string_view caller) {
    for (const auto& [id, item] : items) {
        if (item.IdForType == idForType && item.PremiumItemType == type)
            return item;
    }
    failLookUp(caller, "idForType", idForType);
}

[[noreturn]] void failToList(const DefEnemy& enemy, std::string_view sheet, std::string_view column, int value) {
    throw Error(fmt::format("DefDataManager.finalInit found def ID {} of the {} with an invalid {} of {}", enemy.DefId,
                            sheet, column, value));
}

// Groups enemies by difficulty, with each group in order of def ID. `sheet` only serves the error
// text.
std::map<int, DefList<DefEnemy>> groupByDifficulty(const DefTable<DefEnemy>& enemies, std::string_view sheet) {
    std::map<int, DefList<DefEnemy>> groups;
    // Each difficulty up to the limit gets its group in advance, so the getters find an empty
    // list, not an error, where no enemy has that difficulty.
    for (int difficulty = 1; difficulty <= Constants::MAX_DIFFICULTY_AVAILABLE; ++difficulty)
        groups[difficulty] = {};
    // The record must be bound by reference: its address is kept in the group, and that of a copy
    // would dangle after the loop step.
    for (const auto& [id, enemy] : enemies) {
        if (enemy.Difficulty < 1)
            failToList(enemy, sheet, "Difficulty", enemy.Difficulty);
        // Enemies above the limit are left out without an error, while those below 1 throw. If the
        // limit were 5, an enemy of difficulty 6 would be skipped and one of 0 would stop the
        // start-up.
        if (groups.contains(enemy.Difficulty))
            groups[enemy.Difficulty].push_back(&enemy);
    }
    return groups;
}

// Gives each story difficulty a group, even if it stays empty. Unlike `groupByDifficulty`, a
// record that points to an unknown difficulty is an error and is not skipped. `noun` names the
// kind of record in that error.
template <class Def>
std::map<int, DefList<Def>> groupByStoryDifficulty(const DefTable<Def>& records,
                                                   const DefTable<DefStoryDifficulty>& difficulties,
                                                   std::string_view caller, std::string_view noun) {
    std::map<int, DefList<Def>> groups;
    for (const auto& [id, difficulty] : difficulties)
        groups[id] = {};
    for (const auto& [id, record] : records) {
        if (!groups.contains(record.StoryDifficultyDefId))
            throw Error(fmt::format("DefDataManager.{} tried to cache a {} with def ID {} which specified a story "
                                    "difficulty def ID of {} but no story difficulty def with that ID exists!",
                                    caller, noun, id, record.StoryDifficultyDefId));
        groups[record.StoryDifficultyDefId].push_back(&record);
    }
    return groups;
}

template <class Def>
void setGameStats(DefTable<Def>& records) {
    for (auto& [id, record] : records)
        record.setGameStat();
}

} // namespace

DefDataManager::DefDataManager() = default;
// Moving a `std::map` hands over its nodes without moving the records in them, so the pointers in
// the grouped lists stay good in the new manager.
DefDataManager::DefDataManager(DefDataManager&&) noexcept = default;
DefDataManager& DefDataManager::operator=(DefDataManager&&) noexcept = default;
DefDataManager::~DefDataManager() = default;

// Needs filled tables and loaded texts, as the last two steps read theirs through `Localize`. A
// step that throws leaves the later ones undone, so the manager is complete only if this returns.
void DefDataManager::finalInit() {
    resolveGameStats();
    cacheEnemiesByDifficulty();
    cacheStoryQuestsByDifficulty();
    cacheStagesByDifficulty();
    cacheLocationBgTiles();
    createTreasureWordList();
    createLoadingTipList();
}

void DefDataManager::resolveGameStats() {
    setGameStats(mStageDefs);
    setGameStats(mEndlessQuestDefs);
    setGameStats(mStoryQuestDefs);
    setGameStats(mAchievementDefs);
    setGameStats(mPremiumItemDefs);
    // Starts from 0 again, so that a second run does not count the achievements twice.
    mTotalAchievementPoints = 0;
    for (const auto& [id, achievement] : mAchievementDefs)
        mTotalAchievementPoints = wrappingAdd(mTotalAchievementPoints, achievement.AchievementPoints);
}

void DefDataManager::cacheEnemiesByDifficulty() {
    mEnemyDifficulties = groupByDifficulty(mEnemyDefs, "enemies");
    mMinibossDifficulties = groupByDifficulty(mMinibossDefs, "minibosses");
    mBossDifficulties = groupByDifficulty(mBossDefs, "bosses");

    // Walks the groups just built and not the table, so enemies above the difficulty limit are
    // absent here too, and their strength is not checked.
    for (const auto& [difficulty, enemies] : mEnemyDifficulties) {
        Groups<DefEnemy>& byStrength = mEnemyDifficultiesByStrength[difficulty];
        // Strengths run from 0 to the maximum, both included. Each list is emptied here, which
        // keeps a repeated run from adding the same enemies twice.
        for (int strength = 0; strength <= MAX_ENEMY_STRENGTH; ++strength)
            byStrength[strength] = {};
        int gems = 0;
        for (const DefEnemy* enemy : enemies) {
            // The lists made above double as the set of valid strengths, so this must come before
            // the `[]` below, which would create a list for any number.
            if (!byStrength.contains(enemy->Strength))
                failToList(*enemy, "enemies", "Strength", enemy->Strength);
            byStrength[enemy->Strength].push_back(enemy);
            gems = wrappingAdd(gems, enemy->BaseGems);
        }
        mAverageEnemyGemsPerDifficulty[difficulty] = gems / static_cast<int>(byStrength.size());
    }
}

// Passes `__func__` on, so that an error from the shared helper names this method. The lists
// follow the order of the quests' def IDs.
void DefDataManager::cacheStoryQuestsByDifficulty() {
    mStoryQuestDefsByDifficulty =
        groupByStoryDifficulty(mStoryQuestDefs, mStoryDifficultyDefs, __func__, "story quest");
}

void DefDataManager::cacheStagesByDifficulty() {
    // The groups hold the addresses of the stages, so the parsing below, done in place, is seen
    // through them too. They must also exist before the stages are counted.
    mStagesByDifficulty = groupByStoryDifficulty(mStageDefs, mStoryDifficultyDefs, __func__, "stage");
    for (auto& [id, stage] : mStageDefs) {
        stage.parseTimeline();
        stage.parseStagesUnlocked();
        stage.parseBannedLetters();
    }
    for (auto& [id, difficulty] : mStoryDifficultyDefs) {
        difficulty.parseTimelines();
        // `at` finds an entry for each difficulty, since the grouping made one for all of them; a
        // difficulty without stages gets 0.
        difficulty.setNumStages(static_cast<int>(mStagesByDifficulty.at(id).size()));
    }
}

void DefDataManager::cacheLocationBgTiles() {
    // The lists below are only appended to, so without this a second run would hold each tile
    // twice.
    mLocationBgTilesByLocationId.clear();
    // Lists arise only for locations that some tile names. Unlike the groups by difficulty, a
    // location without tiles has no entry, and asking for it throws.
    for (const auto& [id, tile] : mLocationBgTileDefs)
        mLocationBgTilesByLocationId[tile.LocationId].push_back(&tile);
}

// Joins the words of all categories into one list, in order of category, so which category a word
// came from is not kept.
void DefDataManager::createTreasureWordList() {
    mTreasureWords.clear();
    for (int category = 1; category <= NUM_TREASURE_WORD_CATEGORIES; ++category) {
        // Each category is one localised text with its words separated by commas. The words come
        // from the current language, so the length limit applies to each translation.
        for (std::string& word : split(Localize(fmt::format("treasure_words_category_{}", category)), ",")) {
            if (utf8Length(word) > MAX_TREASURE_WORD_LENGTH)
                throw Error(fmt::format(
                    "DefDataManager.createTreasureWordList found treasure word {} which is longer than {} letters",
                    word, MAX_TREASURE_WORD_LENGTH));
            // Moved only after the check, because the error text above still needs the word.
            mTreasureWords.push_back(std::move(word));
        }
    }
}

void DefDataManager::createLoadingTipList() {
    mLoadingTips.clear();
    // There is no stored count: the loop ends at the first number without a text. Tips must
    // therefore be numbered without gaps: with texts 1, 2 and 4, only the first two are used.
    for (int number = 1;; ++number) {
        std::string tip = Utils::replaceClickText(Localize(fmt::format("loading_tips_{}", number)));
        // A token without a text comes back in angle brackets.
        if (tip.starts_with('<'))
            return;
        mLoadingTips.push_back(std::move(tip));
    }
}

// As in the getters by ID that follow, an unknown ID throws an `Error`, and the result refers to
// the record in the table, not to a copy.
const DefEnemy& DefDataManager::getEnemyDef(int id) const {
    return lookUp(mEnemyDefs, id, __func__);
}

// Regular enemies, minibosses, bosses and challenge enemies have separate tables. An ID is looked
// for only in the table of its own kind, so the caller must know which kind it holds.
const DefEnemy& DefDataManager::getMinibossDef(int id) const {
    return lookUp(mMinibossDefs, id, __func__);
}

const DefEnemy& DefDataManager::getBossDef(int id) const {
    return lookUp(mBossDefs, id, __func__);
}

const DefEnemy& DefDataManager::getChallengeEnemyDef(int id) const {
    return lookUp(mChallengeEnemyDefs, id, __func__);
}

const DefEnemySkillType& DefDataManager::getEnemySkillTypeDef(int id) const {
    return lookUp(mEnemySkillTypeDefs, id, __func__);
}

const DefEnemyModifier& DefDataManager::getEnemyModifierDef(int id) const {
    return lookUp(mEnemyModifierDefs, id, __func__);
}

const DefAchievement& DefDataManager::getAchievementDef(int id) const {
    return lookUp(mAchievementDefs, id, __func__);
}

const DefMerchantItem& DefDataManager::getMerchantItemDef(int id) const {
    return lookUp(mMerchantItemDefs, id, __func__);
}

const DefSpell& DefDataManager::getSpellDef(int id) const {
    return lookUp(mSpellDefs, id, __func__);
}

const DefUpgrade& DefDataManager::getUpgradeDef(int id) const {
    return lookUp(mUpgradeDefs, id, __func__);
}

const DefQuest& DefDataManager::getEndlessQuestDef(int id) const {
    return lookUp(mEndlessQuestDefs, id, __func__);
}

const DefStatusEffect& DefDataManager::getStatusEffectDef(int id) const {
    return lookUp(mStatusEffectDefs, id, __func__);
}

const DefStoryDifficulty& DefDataManager::getStoryDifficultyDef(int id) const {
    return lookUp(mStoryDifficultyDefs, id, __func__);
}

const DefStoryQuest& DefDataManager::getStoryQuestDef(int id) const {
    return lookUp(mStoryQuestDefs, id, __func__);
}

const DefTreasureChest& DefDataManager::getTreasureChestDef(int id) const {
    return lookUp(mTreasureChestDefs, id, __func__);
}

const DefTreasure& DefDataManager::getTreasureDef(int id) const {
    return lookUp(mTreasureDefs, id, __func__);
}

const DefCrystal& DefDataManager::getCrystalDef(int id) const {
    return lookUp(mCrystalDefs, id, __func__);
}

const DefConsumable& DefDataManager::getConsumableDef(int id) const {
    return lookUp(mConsumableDefs, id, __func__);
}

const DefBattleDrop& DefDataManager::getBattleDropDef(int id) const {
    return lookUp(mBattleDropDefs, id, __func__);
}

const DefBonusBook& DefDataManager::getBonusBookDef(int id) const {
    return lookUp(mBonusBookDefs, id, __func__);
}

const DefStatCategory& DefDataManager::getStatCategoryDef(int id) const {
    return lookUp(mStatCategoryDefs, id, __func__);
}

const DefUpgradeCost& DefDataManager::getUpgradeCostDef(int id) const {
    return lookUp(mUpgradeCostDefs, id, __func__);
}

const DefBonusBookLevel& DefDataManager::getBonusBookLevelDef(int id) const {
    return lookUp(mBonusBookLevelDefs, id, __func__);
}

const DefSpecial& DefDataManager::getSpecialDef(int id) const {
    return lookUp(mSpecialDefs, id, __func__);
}

const DefLocationBgTile& DefDataManager::getLocationBgTileDef(int id) const {
    return lookUp(mLocationBgTileDefs, id, __func__);
}

const DefStage& DefDataManager::getStageDef(int id) const {
    return lookUp(mStageDefs, id, __func__);
}

const DefPremiumItem& DefDataManager::getPremiumItemDef(int id) const {
    return lookUp(mPremiumItemDefs, id, __func__);
}

const DefCharacter& DefDataManager::getCharacterDef(int id) const {
    return lookUp(mCharacterDefs, id, __func__);
}

// The enumerator's number is used as the def ID, so the enum and the table have to be changed
// together.
const DefStatusEffect& DefDataManager::getStatusEffectDef(StatusEffectType type) const {
    return getStatusEffectDef(static_cast<int>(type));
}

// Scores are keyed by the number of their game stat. A stat without a score throws, with "game
// stat ID" in the message in place of "def ID".
const DefScore& DefDataManager::getScoreDef(GameStatType stat) const {
    return lookUp(mScoreDefs, static_cast<int>(stat), __func__, "game stat ID");
}

// Takes the number of the weapon within its type, not the item's def ID, for which
// `getPremiumItemDef` is the look-up. It searches the table from the start on each call.
const DefPremiumItem& DefDataManager::getPremiumItemDefWeaponByIdForType(int idForType) const {
    return lookUpByIdForType(mPremiumItemDefs, PremiumItemTypeName::CHAR_WEAPON, idForType, __func__);
}

const DefPremiumItem& DefDataManager::getPremiumItemDefCharacterByIdForType(int idForType) const {
    return lookUpByIdForType(mPremiumItemDefs, PremiumItemTypeName::CHARACTER, idForType, __func__);
}

// Needs player data with an active save, since both pointers are followed without a test. The
// equipped ID is read anew on each call, so a change of character shows at once.
const DefCharacter& DefDataManager::getEquippedCharacterDef() const {
    return lookUp(mCharacterDefs, Globals::PlayerData->ActiveGameSave->EquippedPremiumItems.EquippedCharacter,
                  __func__);
}

// Looks up the difficulty first and then the strength within it. A missing strength 9 in
// difficulty 2 is reported as "mEnemyDifficulties[2][9] is null", so the message tells which of
// the two steps failed.
const DefList<DefEnemy>& DefDataManager::getEnemyDefsForDifficultyAndStrength(int difficulty, int strength) const {
    const Groups<DefEnemy>& byStrength =
        lookUpEnemyLists(mEnemyDifficultiesByStrength, difficulty, __func__, "mEnemyDifficulties");
    return lookUpEnemyLists(byStrength, strength, __func__, fmt::format("mEnemyDifficulties[{}]", difficulty));
}

// The list may be empty for a valid difficulty, so test that before picking an enemy from it. The
// same holds for the minibosses and bosses below.
const DefList<DefEnemy>& DefDataManager::getEnemyDefsForDifficulty(int difficulty) const {
    return lookUpEnemyLists(mEnemyDifficulties, difficulty, __func__, "mEnemyDifficulties");
}

const DefList<DefEnemy>& DefDataManager::getMinibossDefsForDifficulty(int difficulty) const {
    return lookUpEnemyLists(mMinibossDifficulties, difficulty, __func__, "mMinibossDifficulties");
}

const DefList<DefEnemy>& DefDataManager::getBossDefsForDifficulty(int difficulty) const {
    return lookUpEnemyLists(mBossDifficulties, difficulty, __func__, "mBossDifficulties");
}

int DefDataManager::getAverageEnemyGemsForDifficulty(int difficulty) const {
    const auto average = mAverageEnemyGemsPerDifficulty.find(difficulty);
    // A stored 0 is refused just like an unknown difficulty, so callers never receive 0. A
    // difficulty without enemies therefore throws here, although its enemy list can be fetched.
    if (average == mAverageEnemyGemsPerDifficulty.end() || average->second == 0)
        failLookUp(__func__, "difficulty def ID", difficulty);
    return average->second;
}

// A known difficulty without quests gives an empty list; only an unknown ID throws.
// `getStagesForDifficulty` behaves the same way.
const DefList<DefStoryQuest>& DefDataManager::getStoryQuestDefsForDifficulty(int storyDifficultyDefId) const {
    return lookUp(mStoryQuestDefsByDifficulty, storyDifficultyDefId, __func__);
}

const DefList<DefStage>& DefDataManager::getStagesForDifficulty(int storyDifficultyDefId) const {
    return lookUp(mStagesByDifficulty, storyDifficultyDefId, __func__);
}

// Throws for a location that no tile names, so an empty list is never returned.
const DefList<DefLocationBgTile>& DefDataManager::getLocationBgTileDefsForLocation(int locationId) const {
    return lookUp(mLocationBgTilesByLocationId, locationId, __func__, "location ID");
}

} // namespace runevale
