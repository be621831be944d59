/*
 * Checks each enemy skill's chance, cooldown, uses and values against fixed ranges. The skill's
 * kind decides how many of its values are checked and against what, and the first one out of range
 * ends the audit with an error that names the skill and the enemy.
 */
#include "framework/DefDataAuditor.h"

#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

#include <fmt/format.h>
#include <limits>

namespace runevale {

namespace {

// Both ends are included. With one number given, there is no practical upper limit.
struct Range {
    double min;
    double max = std::numeric_limits<double>::max();
};

// As the lower end of `ROW` and `COLUMN`, this is accepted beside the real indices, which start at
// 0.
constexpr int RANDOM_LINE = -1;
constexpr Range AMOUNT{0};
// `NUM_TYPES` itself is outside the range, hence the 1 taken off.
constexpr Range BAD_TILE{static_cast<int>(TileBgType::STONE), static_cast<int>(TileBgType::NUM_TYPES) - 1};
constexpr Range LETTER{1, NUM_TILE_TYPES};
constexpr Range LETTER_AFTER_A{2, NUM_TILE_TYPES};
constexpr Range ROW{RANDOM_LINE, LayoutConstants::TILES_HIGH - 1};
constexpr Range COLUMN{RANDOM_LINE, LayoutConstants::TILES_WIDE - 1};

/// From Value1 on, for as many values as the kind uses.
std::vector<Range> valueRanges(EnemySkillType kind) {
    using enum EnemySkillType;
    switch (kind) {
    case CRITICAL_ATTACK:
    case STEAL_HEALTH:
    case EXACT_DAMAGE:
    case HEAL_SELF:
    case HEAL_SELF_PERCENT:
    case DESTROY_CRYSTALS:
    case SELF_DESTRUCT_DAMAGE_PLAYER:
    case KNOCK_OUT: return {AMOUNT};
    case RANDOM_DAMAGE: return {AMOUNT, AMOUNT};
    case CREATE_RANDOM_TILES_BG_TYPE: return {BAD_TILE, AMOUNT, AMOUNT};
    case CREATE_ROW_TILES_BG_TYPE: return {BAD_TILE, ROW, AMOUNT};
    case CREATE_COLUMN_TILES_BG_TYPE: return {BAD_TILE, COLUMN, AMOUNT};
    case CREATE_RANDOM_TILES_LETTER: return {LETTER_AFTER_A, AMOUNT};
    case CONVERT_TILES_LETTER: return {LETTER, LETTER, AMOUNT};
    case CREATE_ROW_TILES_LETTER: return {LETTER, ROW};
    case CREATE_COLUMN_TILES_LETTER: return {LETTER, COLUMN};
    case THROW_GEMS: return {Range{1}};
    // Kinds not listed have none of their values checked. A new kind that uses values needs a case
    // above.
    default: return {};
    }
}

} // namespace

void DefDataAuditor::auditEnemySkills(const DefTable<DefEnemy>& enemyDefs) {
    for (const auto& [id, enemy] : enemyDefs) {
        for (const DefEnemySkill& skill : enemy.SkillDefs)
            auditSkill(skill, id);
    }
}

void DefDataAuditor::auditSkill(const DefEnemySkill& skill, int enemyDefId) {
    const auto check = [&](std::string_view what, double value, Range range) {
        // A NaN fails both comparisons and so is reported as well.
        if (value >= range.min && value <= range.max)
            return;
        Utils::logError(fmt::format(
            "auditEnemySkills - enemy skill def ID {} for enemy {} has an invalid {} [{}], must be in range [{}, {}]",
            skill.DefId, enemyDefId, what, numberToText(value), numberToText(range.min), numberToText(range.max)));
    };
    check("WeightedChance value", skill.WeightedChance, AMOUNT);
    check("CooldownTurns value", skill.CooldownTurns, AMOUNT);
    check("MaxUses value", skill.MaxUses, {DefEnemySkill::UNLIMITED_USES});

    const double values[] = {skill.Value1, skill.Value2, skill.Value3};
    // May hold at most three ranges, one for each entry of `values`; a fourth would read past the
    // end. For `CREATE_ROW_TILES_LETTER`, a Value2 of -1 passes, -2 is an error, and Value3 is not
    // looked at.
    const std::vector<Range> ranges = valueRanges(skill.SkillTypeDefId);
    for (std::size_t i = 0; i < ranges.size(); ++i)
        check(fmt::format("Value{}", i + 1), values[i], ranges[i]);
}

} // namespace runevale
