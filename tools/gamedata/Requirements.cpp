/*
 * Holds the rules that several checks share, so that a limit and its wording are written once. The
 * `require` functions take a `Place`, report what fails there and return normally, which lets the
 * caller go on to its next rule. The lookups beside them translate between the game's values and
 * the sheets: an obstacle to its kind of enemy, and an unlock keyword to a shop and tier, or back.
 */
#include "tools/gamedata/Requirements.h"

#include "engine/data/FieldTable.h"
#include "framework/DefDataAuditor.h"
#include "game/Player.h"

#include <algorithm>

namespace runevale::gamedata {
namespace {

using enum GameStatType;

/// By Shop, from 1.
constexpr std::string_view SHOP_KEYWORDS[] = {"UPGRADE_SHOP_TIER_", "BOOK_SHOP_TIER_", "CONSUMABLE_SHOP_TIER_",
                                              "SPECIAL_SHOP_TIER_"};
constexpr GameStatType NOT_RAISED_IN_THE_STORY[] = {FLOORS_CLEARED,
                                                    SPELLS_PURCHASED,
                                                    NUM_TILES_USED_STONE,
                                                    HIGH_SCORE_ARENA,
                                                    ENDLESS_MODE_PLAY_TIME_SECONDS,
                                                    HIGH_SCORE_ENDLESS,
                                                    ARENA_MODE_PLAY_TIME_SECONDS};
constexpr int MAX_TILE_TURNS = 9;

// A weighted draw gives its last entry one chance fewer, so a weight of 1 there is never drawn.
constexpr int MIN_WEIGHT = 2;

} // namespace

// Searches by the `obstacle` member. The pointer returned is into the constant table, so it stays
// valid and nobody owns it.
const EnemyKind* enemyKindOf(ObstacleType obstacle) {
    const auto kind = std::ranges::find(ENEMY_KINDS, obstacle, &EnemyKind::obstacle);
    return kind == ENEMY_KINDS.end() ? nullptr : &*kind;
}

std::optional<ShopTier> ShopTier::parse(std::string_view specialUnlocks) {
    // The tier is one digit from 1 to 9. The test for empty text must come first, because `back()`
    // needs a character.
    if (specialUnlocks.empty() || specialUnlocks.back() < '1' || specialUnlocks.back() > '9')
        return std::nullopt;
    // What is left must be a keyword in full. "BOOK_SHOP_TIER_12" leaves "BOOK_SHOP_TIER_1", which
    // is none, so tiers of two digits are refused.
    const auto* keyword = std::ranges::find(SHOP_KEYWORDS, specialUnlocks.substr(0, specialUnlocks.size() - 1));
    if (keyword == std::end(SHOP_KEYWORDS))
        return std::nullopt;
    // The order of `SHOP_KEYWORDS` must follow `Shop`. "BOOK_SHOP_TIER_3" is found at index 1,
    // which gives shop 2, `Books`, and tier 3.
    return ShopTier{static_cast<Shop>(keyword - SHOP_KEYWORDS + 1), specialUnlocks.back() - '0'};
}

// The reverse of `parse`, for a shop from 1 to 4; any other would index outside the keywords.
std::string ShopTier::keyword() const {
    return fmt::format("{}{}", SHOP_KEYWORDS[static_cast<int>(shop) - 1], tier);
}

// Both ends are allowed. The value is a double so that whole and fractional columns can share
// this, and 2.5 lies within 1 to 3.
bool requireRange(const Place& row, std::string_view column, double value, int min, int max) {
    const std::string wanted = min == max ? std::to_string(min) : fmt::format("from {} to {}", min, max);
    return row.require(value >= min && value <= max,
                       fmt::format("{} is {}, but must be {}", column, numberToText(value), wanted));
}

bool requireAtLeast(const Place& row, std::string_view column, double value, int min) {
    return row.require(value >= min,
                       fmt::format("{} is {}, but must be at least {}", column, numberToText(value), min));
}

// A weight of 0 passes as a row left out of the draw. 1 and negative weights are reported.
void requireWeight(const Place& row, int weight) {
    if (weight != 0)
        requireAtLeast(row, "a WeightedChance other than 0", weight, MIN_WEIGHT);
}

void requireHeroStat(const Place& row, const std::string& name) {
    // Both tests are needed: the player has fields that are not statistics, and a name can begin
    // with "Stat" without being a field.
    row.require(name.starts_with("Stat") && Player::fields().has(name),
                fmt::format("'{}' is no statistic of the hero", name));
}

void requireSoundSkill(const Place& row, const DefEnemySkill& skill) {
    using enum EnemySkillType;
    // The audit throws at its first finding. Catching it here makes that one line among the
    // others, and the limits below are still checked.
    try {
        DefDataAuditor::auditSkill(skill, skill.EnemyDefId);
    } catch (const Error& error) {
        row.report(error.what());
    }
    const EnemySkillType kind = skill.SkillTypeDefId;
    requireRange(row, "the skill's kind", static_cast<int>(kind), 1, static_cast<int>(KNOCK_OUT));
    requireRange(row, "TriggerType", static_cast<int>(skill.TriggerType), 0,
                 static_cast<int>(EnemySkillTriggerTypes::NUM_CRYSTALS_ON_BOARD));
    requireWeight(row, skill.WeightedChance);
    // Equal values are allowed and give a fixed damage.
    if (kind == RANDOM_DAMAGE)
        row.require(skill.Value1 <= skill.Value2, "the smallest damage is above the largest");
    // Compares by the order of the enumerators, so a kind placed between these two falls under the
    // limit as well.
    if (kind >= CREATE_RANDOM_TILES_BG_TYPE && kind <= CREATE_COLUMN_TILES_BG_TYPE)
        requireRange(row, "the tiles' turn counter", skill.Value3, 0, MAX_TILE_TURNS);
}

// An unknown name gets one report, not two, as the second test needs a statistic. A statistic that
// the story never raises is reported but still returned, so an empty result means only that the
// name is unknown.
std::optional<GameStatType> requireStoryStat(const Place& row, const std::string& name) {
    const std::optional<GameStatType> stat = gameStatFromName(name);
    if (row.require(stat.has_value(), fmt::format("'{}' is no statistic", name)))
        row.require(std::ranges::count(NOT_RAISED_IN_THE_STORY, *stat) == 0,
                    fmt::format("the story never raises {}", name));
    return stat;
}

void requireStatIcon(const Place& row, GameStatType stat) {
    row.require(DefQuest::iconNumber(stat).has_value(), fmt::format("{} has no icon", gameStatName(stat)));
}

} // namespace runevale::gamedata
