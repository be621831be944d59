/*
 * Checks the battle tables of the game data: enemies and their skills, treasures and chests,
 * treasure words, drops, merchant items, crystals, status effects and spells. checkBattles() runs
 * five groups of checks, and each files what it finds in the shared Problems under the sheet or
 * row concerned. The payload tables tie particular rows to the effect or potion that they must
 * give. The data is only read, so no group depends on another having run.
 */
#include "Constants.h"
#include "engine/data/Text.h"
#include "game/defs/ModifierRule.h"
#include "tools/gamedata/Checks.h"
#include "tools/gamedata/Requirements.h"

#include <algorithm>
#include <set>
#include <utility>

namespace runevale::gamedata {
namespace {

constexpr int NUM_MODIFIER_RULES = 28;
constexpr int NUM_DROPS = 10;
constexpr int NUM_CRYSTALS = 5;
constexpr int NUM_CHESTS = 2;
constexpr int SMALLEST_COIN = 3;
constexpr int LARGEST_COIN = 7;
constexpr int MIN_ENEMIES_PER_STRENGTH = 2;
constexpr int SECOND_BOSS = 2;

// The effects' enum values double as row ids of the status_effects sheet, and checkHelps() takes
// the first and the last of these three as the bounds of that sheet.
constexpr int DAMAGE_EFFECT = static_cast<int>(StatusEffectType::DAMAGE_INCREASE);
constexpr int SHIELD_EFFECT = static_cast<int>(StatusEffectType::SHIELD);
constexpr int STEAL_EFFECT = static_cast<int>(StatusEffectType::STEAL_HEALTH_BONUS);
constexpr int HEALTH_POTION = DefConsumable::HEALTH_POTION_ID;
constexpr int PURIFY_POTION = DefConsumable::PURIFY_POTION_ID;

// What a row must give, where the game's texts and tests for that row take it for granted.
const std::map<int, int> DROP_PAYLOADS{{1, HEALTH_POTION}, {2, DAMAGE_EFFECT}, {SMALLEST_COIN, 1},
                                       {8, SHIELD_EFFECT}, {9, STEAL_EFFECT},  {10, PURIFY_POTION}};
const std::map<MerchantItemType, int> MERCHANT_PAYLOADS{{MerchantItemType::SHIELD, SHIELD_EFFECT},
                                                        {MerchantItemType::DAMAGE_INCREASE, DAMAGE_EFFECT},
                                                        {MerchantItemType::CONSUMABLE_HP_POTION, HEALTH_POTION},
                                                        {MerchantItemType::STEAL_HEALTH_BONUS, STEAL_EFFECT}};
// The keys also serve as the list of reward kinds that checkTreasures() accepts, besides gems and
// health percentages, so a new entry here admits a new kind.
const std::map<std::string, int> TREASURE_PAYLOADS{{DefTreasure::SHIELD, SHIELD_EFFECT},
                                                   {DefTreasure::DAMAGE_INCREASE, DAMAGE_EFFECT},
                                                   {DefTreasure::STEAL_HEALTH_BONUS, STEAL_EFFECT},
                                                   {DefTreasure::CONSUMABLE_HP_POTION, HEALTH_POTION},
                                                   {DefTreasure::CONSUMABLE_PURIFY_POTION, PURIFY_POTION}};

// The expected payload is passed as both ends of the range, so the value must equal it. A key
// without an entry is not restricted: drop 2 must carry the damage effect, while drop 4 may hold
// anything as far as this check goes.
template <class Key>
void requirePayload(const Place& row, std::string_view column, int value, const std::map<Key, int>& payloads,
                    const Key& key) {
    if (const auto payload = payloads.find(key); payload != payloads.end())
        requireRange(row, column, value, payload->second, payload->second);
}

void checkModifier(const Place& row, int type, double value2, double value3) {
    const ModifierRule* rule = ModifierRule::find(type);
    // Without a rule there is no telling what the values mean, and the code below would follow a
    // null pointer.
    if (!row.require(rule != nullptr, fmt::format("there is no modifier rule {}", type)))
        return;
    using enum ModifierRule::Values;
    // Rules of other kinds leave both values unchecked, a Letter rule tests value2 alone and a
    // TwoLetters rule tests both.
    if (rule->values() == Letter || rule->values() == TwoLetters)
        requireRange(row, "the modifier's letter", value2, 1, NUM_TILE_TYPES);
    if (rule->values() == TwoLetters)
        requireRange(row, "the modifier's second letter", value3, 1, NUM_TILE_TYPES);
}

// All three conditions have to hold for one and the same skill. A cooldown of 1 still passes and 2
// does not.
bool isAlwaysUsable(const DefEnemySkill& skill) {
    return skill.MaxUses == DefEnemySkill::UNLIMITED_USES && skill.CooldownTurns <= 1 && skill.WeightedChance > 0;
}

void checkEnemy(const EnemyKind& kind, const DefEnemy& enemy, Problems& problems) {
    const Place row = problems.row(kind.sheet, enemy.DefId);
    row.require(enemy.Type == kind.type, fmt::format("Type must be {}", static_cast<int>(kind.type)));
    requireRange(row, "Difficulty", enemy.Difficulty, 1, Constants::MAX_DIFFICULTY_AVAILABLE);
    requireAtLeast(row, "MaxHp", enemy.MaxHp, 1);
    requireAtLeast(row, "MaxHpExpert", enemy.MaxHpExpert, 1);
    row.require(enemy.AttackIntervalS > 0, "AttackIntervalS must be above 0");
    requireWeight(row, enemy.WeightedChance);
    checkModifier(row, enemy.ModifierTypeDefId, enemy.ModifierValue2, enemy.ModifierValue3);
    // The platinum modifier has its own type and values, so it can fail where the normal one
    // passes.
    checkModifier(row, enemy.PlatinumModifierTypeDefId, enemy.PlatinumModifierValue2, enemy.PlatinumModifierValue3);
    // With no such skill an enemy could reach a turn on which all its skills are used up, cooling
    // down or without weight.
    row.require(std::ranges::any_of(enemy.SkillDefs, isAlwaysUsable),
                "it needs a skill that it can always use: MaxUses -1, a cooldown of at most 1 and a weight above 0");
    // Skills live in a sheet of their own, so their problems are filed there under the skill's id
    // and not under the enemy's.
    for (const DefEnemySkill& skill : enemy.SkillDefs)
        requireSoundSkill(problems.row(fmt::format("{}_skills", kind.prefix), skill.DefId), skill);
}

void checkEnemies(const DefDataManager& data, Problems& problems) {
    for (const EnemyKind& kind : ENEMY_KINDS) {
        // kind.table is a pointer to a member of DefDataManager, which lets one loop visit a
        // different table for each kind.
        for (const auto& [id, enemy] : data.*kind.table)
            checkEnemy(kind, enemy, problems);
    }
    const Place enemies = problems.sheet("enemies");
    requireIds(enemies, data.mEnemyDefs, 1, 1);
    requireIds(problems.sheet("bosses"), data.mBossDefs, SECOND_BOSS, SECOND_BOSS);
    requireOnlyIds(problems.sheet("enemy_modifiers"), data.mEnemyModifierDefs, 1, NUM_MODIFIER_RULES);
    // The upper bound is an enum value, so a type added after KNOCK_OUT needs this bound moved as
    // well.
    requireOnlyIds(problems.sheet("enemy_skill_types"), data.mEnemySkillTypeDefs, 1,
                   static_cast<int>(EnemySkillType::KNOCK_OUT));

    int gems = 0;
    for (const auto& [id, enemy] : data.mEnemyDefs)
        gems += enemy.BaseGems;
    // With a highest strength of 9, the enemies' BaseGems must add up to at least 10. Bosses are
    // not counted.
    requireAtLeast(enemies, "the sum of BaseGems", gems, data.getMaxEnemyStrength() + 1);
    // Each strength from the lowest to the highest is tested, so a gap in the middle is reported
    // too. Enemies with a weight of 0 do not count, as they are never drawn.
    for (int strength = data.getMinEnemyStrength(); strength <= data.getMaxEnemyStrength(); ++strength) {
        const auto drawable = std::ranges::count_if(data.getEnemyDefsForDifficultyAndStrength(1, strength),
                                                    [](const DefEnemy* enemy) { return enemy->WeightedChance > 0; });
        requireAtLeast(enemies, fmt::format("the number that can be drawn at strength {}", strength), drawable,
                       MIN_ENEMIES_PER_STRENGTH);
    }
}

void checkTreasures(const DefDataManager& data, Problems& problems) {
    for (const auto& [id, treasure] : data.mTreasureDefs) {
        const Place row = problems.row("treasures", id);
        const std::string& kind = treasure.RewardType;
        row.require(TREASURE_PAYLOADS.contains(kind) || kind == DefTreasure::GEMS || kind == DefTreasure::HP_PERCENT,
                    fmt::format("'{}' is no kind of reward", kind));
        // Gems and health percentages have no entry in the table, so their minimum is left free
        // here.
        requirePayload(row, "BaseMinRewardValue", treasure.BaseMinRewardValue, TREASURE_PAYLOADS, kind);
        requireWeight(row, treasure.WeightedChance);
        if (kind == DefTreasure::GEMS)
            requireAtLeast(row, "BaseMaxRewardValue", treasure.BaseMaxRewardValue, treasure.BaseMinRewardValue);
    }

    requireIds(problems.sheet("treasure_chests"), data.mTreasureChestDefs, 1, NUM_CHESTS);
    for (const auto& [id, chest] : data.mTreasureChestDefs) {
        // A set, because several treasures of one kind count once. Gems in two rows, a shield and
        // a potion make two kinds, so the chest may hold 1 or 2 treasures. If nothing qualifies,
        // the range runs from 1 to 0 and no number satisfies it.
        std::set<std::string> sureKinds;
        for (const auto& [treasureId, treasure] : data.mTreasureDefs) {
            if (chest.offersRarityOf(treasure) && !treasure.isPotion())
                sureKinds.insert(treasure.RewardType);
        }
        requireRange(problems.row("treasure_chests", id),
                     "NumTreasures, given the kinds other than potions in its range,", chest.NumTreasures, 1,
                     static_cast<int>(sureKinds.size()));
    }
}

void checkTreasureWords(const DefDataManager& data, Problems& problems) {
    for (const std::string& word : data.getTreasureWords()) {
        const auto isLetter = [](char letter) { return letterOfCode(letter - ASCII_OFFSET) != TileType::NONE; };
        // The test for an empty word is needed, since all_of() is true when there are no letters
        // to look at. Words are put in capitals first, so lower case is accepted.
        problems.sheet("treasure words")
            .require(!word.empty() && std::ranges::all_of(toUpper(word), isLetter),
                     fmt::format("'{}' is not made of the letters A to Z", word));
    }
    problems.sheet("loading tips").require(!data.getLoadingTips().empty(), "there is no loading_tips_1");
}

void checkDrops(const DefDataManager& data, Problems& problems) {
    requireOnlyIds(problems.sheet("battle_drops"), data.mBattleDropDefs, 1, NUM_DROPS);
    // Holds the value of the coin before. Starting from 0 makes the first coin worth at least
    // something, and the comparison relies on the table giving its rows in ascending order of id.
    int smallerCoin = 0;
    for (const auto& [id, drop] : data.mBattleDropDefs) {
        const Place row = problems.row("battle_drops", id);
        const bool isCoin = id >= SMALLEST_COIN && id <= LARGEST_COIN;
        requirePayload(row, "Data", drop.Data, DROP_PAYLOADS, id);
        // Rows 3 to 7 are coins and must have a chance of exactly 0; other drops may have anything
        // from 0 to 1.
        requireRange(row, "BaseSpawnChancePercent", drop.BaseSpawnChancePercent, 0, isCoin ? 0 : 1);
        // The exchange stores this coin's value for the next round even if the comparison fails:
        // for 1, 5, 5 the third coin is reported, because 5 is not above 5.
        if (isCoin)
            row.require(drop.Data > std::exchange(smallerCoin, drop.Data),
                        "each coin must be worth more than the one before");
    }
}

void checkHelps(const DefDataManager& data, Problems& problems) {
    // The sheet's ids are the values of MerchantItemType, so this bound has to move if the enum
    // grows past its present end.
    requireOnlyIds(problems.sheet("merchant_items"), data.mMerchantItemDefs, 1,
                   static_cast<int>(MerchantItemType::PERM_GEM_BONUS));
    for (const auto& [id, item] : data.mMerchantItemDefs) {
        const Place row = problems.row("merchant_items", id);
        requirePayload(row, "StatValue", item.StatValue, MERCHANT_PAYLOADS, item.type());
        requireAtLeast(row, "BaseCost", item.BaseCost, 1);
    }
    requireOnlyIds(problems.sheet("crystals"), data.mCrystalDefs, 1, NUM_CRYSTALS);
    for (const auto& [id, crystal] : data.mCrystalDefs) {
        // EffectType shares its bounds with the ids, but a row's effect need not equal its own id.
        requireRange(problems.row("crystals", id), "EffectType", crystal.EffectType, 1, NUM_CRYSTALS);
        requireWeight(problems.row("crystals", id), crystal.WeightedChance);
    }
    requireOnlyIds(problems.sheet("status_effects"), data.mStatusEffectDefs, DAMAGE_EFFECT, STEAL_EFFECT);
    for (const auto& [id, effect] : data.mStatusEffectDefs) {
        requireHeroStat(problems.row("status_effects", id), effect.PlayerStatType);
        requireHeroStat(problems.row("status_effects", id), effect.DurationPlayerStatType);
    }
    requireIds(problems.sheet("spells"), data.mSpellDefs, DefSpell::SWAP_SPELL_ID, DefSpell::SWAP_SPELL_ID);
}

} // namespace

void checkBattles(const DefDataManager& data, Problems& problems) {
    // The list compiles only while all the checks have the same signature, because its element
    // type is deduced from them.
    for (const auto check : {checkEnemies, checkTreasures, checkTreasureWords, checkDrops, checkHelps})
        check(data, problems);
}

} // namespace runevale::gamedata
