/*
 * Checks the tables for upgrades, books, special items, potions, characters and premium items
 * against fixed limits and against each other. checkShop hands the same read-only data to five
 * checks in turn, and each adds its complaints to the shared Problems instead of stopping at the
 * first. Stock that stages open goes through checkTiers, which compares a table's tier column with
 * the stages' SpecialUnlocks in both directions. Premium items are judged row by row first, then
 * against one another and against the characters.
 */
#include "tools/gamedata/Checks.h"
#include "tools/gamedata/Requirements.h"

#include <algorithm>
#include <set>

namespace runevale::gamedata {
namespace {

// Bounds the purchase counts of an upgrade and also the number of cost rows that can be asked for.
constexpr int MAX_PURCHASES = 12;
constexpr int NUM_PRICE_TIERS = 4;
constexpr int NUM_SPECIAL_ITEMS = 6;
constexpr int NUM_CHARACTERS = 3;
constexpr int MAX_WEAPON_LEVEL = 5;
constexpr int HEALTH_UPGRADE = 1;
constexpr int GEM_SACK_UPGRADE = 5;
constexpr int MAX_SACK_LEVEL_SHOWN = 4;
// A kind listed here is accepted in PremiumItemType and must also have exactly one default item,
// so adding a kind means adding its default row too.
constexpr std::string_view PREMIUM_KINDS[] = {PremiumItemTypeName::CHARACTER, PremiumItemTypeName::CHAR_WEAPON,
                                              PremiumItemTypeName::GAME_TILESET, PremiumItemTypeName::MUSIC_TRACK};

/// Each item's tier is opened by a stage, and each tier that a stage opens holds an item.
template <class Def>
void checkTiers(const DefDataManager& data, Problems& problems, Shop shop, std::string_view sheet,
                const DefTable<Def>& items, int Def::*tier) {
    // If two stages open the same tier, the one visited last is kept. That is enough here, because
    // checkRoute reports the duplicate.
    std::map<int, int> stageByTier;
    for (const auto& [id, stage] : data.mStageDefs) {
        if (const auto opened = ShopTier::parse(stage.SpecialUnlocks); opened && opened->shop == shop)
            stageByTier[opened->tier] = id;
    }
    std::set<int> stocked;
    // Books of tier 0 and tier 1 both count as tier 1, so both need the stage that opens tier 1.
    // In the other shops the tier is looked up as it stands.
    for (const auto& [id, item] : items) {
        // Books of tier 0 are on the shelf as soon as their shop opens.
        const int opensWith = shop == Shop::Books && item.*tier == 0 ? 1 : item.*tier;
        problems.row(sheet, id).require(stageByTier.contains(opensWith),
                                        fmt::format("no stage gives {}", ShopTier{shop, opensWith}.keyword()));
        stocked.insert(opensWith);
    }
    // The reverse direction: a tier without stock is charged to the stage that opens it, since
    // there is no item row to blame.
    for (const auto& [opened, stage] : stageByTier)
        problems.row("stages", stage).require(stocked.contains(opened), "the tier that it opens is empty");
}

void checkUpgrades(const DefDataManager& data, Problems& problems) {
    // Starting at 1 means that cost row 1 is asked for even when the upgrade table is empty.
    int mostPurchases = 1;
    for (const auto& [id, upgrade] : data.mUpgradeDefs) {
        const Place row = problems.row("upgrades", id);
        requireHeroStat(row, upgrade.CharacterStat);
        requireRange(row, "NumAvailable", upgrade.NumAvailable, 1, MAX_PURCHASES);
        requireRange(row, "NumAvailableExpert", upgrade.NumAvailableExpert, 1, MAX_PURCHASES);
        requireRange(row, "PriceTier", upgrade.PriceTier, 1, NUM_PRICE_TIERS);
        requireRange(row, "PriceTierExpert", upgrade.PriceTierExpert, 1, NUM_PRICE_TIERS);
        mostPurchases = std::max({mostPurchases, upgrade.NumAvailable, upgrade.NumAvailableExpert});
        if (id == HEALTH_UPGRADE)
            row.require(upgrade.CharacterStat == "StatMaxHpBonus", "the health bar takes it for StatMaxHpBonus");
        // With 6 expert purchases the minimum is min(6, 4) = 4, so a NumAvailable of 2 is
        // reported. With 3 expert purchases, 3 is enough.
        if (id == GEM_SACK_UPGRADE)
            requireAtLeast(row, "NumAvailable, which sets the number of gem sack pictures,", upgrade.NumAvailable,
                           std::min(upgrade.NumAvailableExpert, MAX_SACK_LEVEL_SHOWN));
    }
    // The rules above for these two ids are passed over in silence when the row is absent, so its
    // presence has to be demanded separately.
    for (const int id : {HEALTH_UPGRADE, GEM_SACK_UPGRADE})
        requireIds(problems.sheet("upgrades"), data.mUpgradeDefs, id, id);
    // The cap keeps one bad count from causing a second complaint: a NumAvailable of 50 is already
    // reported on its own row, and here it asks for cost rows 1 to 12 rather than 1 to 50.
    requireIds(problems.sheet("upgrade_costs"), data.mUpgradeCostDefs, 1, std::min(mostPurchases, MAX_PURCHASES));
    // The member pointer tells the shared template which field holds the tier, as the field has a
    // different name in each table.
    checkTiers(data, problems, Shop::Upgrades, "upgrades", data.mUpgradeDefs, &DefUpgrade::UpgradeTier);
}

void checkBooks(const DefDataManager& data, Problems& problems) {
    for (const auto& [id, book] : data.mBonusBookDefs)
        requireHeroStat(problems.row("bonus_books", id), book.CharacterStat1);
    requireOnlyIds(problems.sheet("bonus_book_levels"), data.mBonusBookLevelDefs, 1, DefBonusBook::MAX_LEVEL);
    for (const auto& [id, level] : data.mBonusBookLevelDefs)
        requireAtLeast(problems.row("bonus_book_levels", id), "RequiredXp", level.RequiredXp, 1);
    checkTiers(data, problems, Shop::Books, "bonus_books", data.mBonusBookDefs, &DefBonusBook::BookTier);
}

void checkSpecialsAndPotions(const DefDataManager& data, Problems& problems) {
    requireOnlyIds(problems.sheet("special_items"), data.mSpecialDefs, 1, NUM_SPECIAL_ITEMS);
    checkTiers(data, problems, Shop::Special, "special_items", data.mSpecialDefs, &DefSpecial::SpecialTier);

    requireOnlyIds(problems.sheet("consumables"), data.mConsumableDefs, DefConsumable::HEALTH_POTION_ID,
                   DefConsumable::PURIFY_POTION_ID);
    // Any id other than the health potion's is held to PURIFY_BOARD, which is right only as long
    // as the table has just the two ids demanded above. A third potion needs a case of its own
    // here.
    for (const auto& [id, potion] : data.mConsumableDefs) {
        const char* effect =
            id == DefConsumable::HEALTH_POTION_ID ? DefConsumable::RESTORE_HP : DefConsumable::PURIFY_BOARD;
        problems.row("consumables", id)
            .require(potion.EffectType == effect, fmt::format("EffectType must be {}", effect));
    }
    checkTiers(data, problems, Shop::Consumables, "consumables", data.mConsumableDefs, &DefConsumable::ConsumableTier);
}

void checkCharacters(const DefDataManager& data, Problems& problems) {
    requireOnlyIds(problems.sheet("characters"), data.mCharacterDefs, 1, NUM_CHARACTERS);
    std::set<std::string> armatures;
    for (const auto& [id, character] : data.mCharacterDefs) {
        const Place row = problems.row("characters", id);
        // insert reports false for a name already in the set, so the first character to use an
        // armature passes and the later one is blamed.
        row.require(armatures.insert(character.ArmatureName).second, "another character has the same ArmatureName");
        requireAtLeast(row, "BaseHp", character.BaseHp, 1);
    }
}

// Holds the rules that one item can be judged by alone; uniqueness and the count of defaults need
// the whole table and are left to checkPremiumItems.
void checkPremiumItem(const DefDataManager& data, const Place& row, const DefPremiumItem& item) {
    const std::string& kind = item.PremiumItemType;
    row.require(std::ranges::count(PREMIUM_KINDS, kind) > 0, fmt::format("'{}' is no kind of premium item", kind));
    // A character's weapon may have 0 to 5 levels. For the other kinds the range shrinks to 0 to
    // 0, so MaxLevel must be exactly 0.
    requireRange(row, "MaxLevel", item.MaxLevel, 0, kind == PremiumItemTypeName::CHAR_WEAPON ? MAX_WEAPON_LEVEL : 0);
    if (item.CharacterStat != DefBase::NO_TEXT)
        requireHeroStat(row, item.CharacterStat);
    // The required value is looked at only if a stat is named and requireStoryStat accepts it, so
    // a misspelt stat gives one complaint and not two.
    if (item.GameStatForUnlockNoIap != DefBase::NO_TEXT && requireStoryStat(row, item.GameStatForUnlockNoIap))
        requireAtLeast(row, "GameStatRequiredValueNoIap", item.GameStatRequiredValueNoIap, 1);
    // 0 means that the item belongs to no character.
    if (item.BelongsToCharacterDefId != 0)
        row.require(data.mCharacterDefs.contains(item.BelongsToCharacterDefId),
                    "BelongsToCharacterDefId names no character");
    if (kind == PremiumItemTypeName::CHARACTER) {
        row.require(data.mCharacterDefs.contains(item.IdForType), "IdForType names no character");
        // Comparing the two booleans checks both directions: character 1 without IsDefault fails,
        // and so does character 2 with it.
        row.require(item.IsDefault == (item.IdForType == 1), "character 1, and no other, is the default");
    }
}

void checkPremiumItems(const DefDataManager& data, Problems& problems) {
    // The views in both sets point at strings inside data, which outlives them.
    std::set<std::pair<std::string_view, int>> seen;
    std::multiset<std::string_view> defaults;
    for (const auto& [id, item] : data.mPremiumItemDefs) {
        const Place row = problems.row("premium_items", id);
        checkPremiumItem(data, row, item);
        row.require(seen.emplace(item.PremiumItemType, item.IdForType).second,
                    "another item of its kind has the same IdForType");
        if (item.IsDefault)
            defaults.insert(item.PremiumItemType);
    }
    // A kind without any row is caught here as well, because its count is 0.
    for (const std::string_view kind : PREMIUM_KINDS)
        requireRange(problems.sheet("premium_items"), fmt::format("the number of default {} items", kind),
                     defaults.count(kind), 1, 1);
    // Must come after the loop over the items, which fills seen.
    for (const auto& [id, character] : data.mCharacterDefs)
        problems.row("characters", id)
            .require(seen.contains({PremiumItemTypeName::CHARACTER, id}), "it has no premium item");
}

} // namespace

// The listed functions share one pointer type, so a check added to the list needs this same
// signature.
void checkShop(const DefDataManager& data, Problems& problems) {
    for (const auto check : {checkUpgrades, checkBooks, checkSpecialsAndPotions, checkCharacters, checkPremiumItems})
        check(data, problems);
}

} // namespace runevale::gamedata
