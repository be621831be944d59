/*
 * Lists the skill's fields and works out its display name. An explicit NameToken wins; otherwise
 * the name comes from the kind's text, with placeholders filled from the values where the kind
 * creates or converts tiles.
 */
#include "game/defs/DefEnemySkill.h"

#include "Localize.h"
#include "engine/data/FieldTable.h"
#include "game/tiles/TileType.h"

namespace runevale {

RECORD_FIELDS(DefEnemySkill, DefId, EnemyDefId, NameToken, SkillTypeDefId, Value1, Value2, Value3, WeightedChance,
              CooldownTurns, MaxUses, TriggerType, TriggerValue)

std::string DefEnemySkill::name() const {
    if (NameToken != NO_TEXT)
        return Localize(NameToken);

    const std::string kindName = text("enemy_skill_type_name_", static_cast<int>(SkillTypeDefId));
    const std::string_view letter = letterString(letterOfCode(Value1));
    switch (SkillTypeDefId) {
    case EnemySkillType::CREATE_RANDOM_TILES_BG_TYPE:
    case EnemySkillType::CREATE_ROW_TILES_BG_TYPE:
    case EnemySkillType::CREATE_COLUMN_TILES_BG_TYPE:
        // For these kinds Value1 is a special tile's number that ends a text key, not a letter
        // code.
        return fillPlaceholders(kindName, {{"[name]", Localize("special_tile_type_name_" + numberToText(Value1))}});
    case EnemySkillType::CREATE_RANDOM_TILES_LETTER:
    case EnemySkillType::CREATE_ROW_TILES_LETTER:
    case EnemySkillType::CREATE_COLUMN_TILES_LETTER: return fillPlaceholders(kindName, {{"[letter]", letter}});
    // Value2 is the letter converted from and Value1 the letter it becomes, so the data order is
    // target first.
    case EnemySkillType::CONVERT_TILES_LETTER:
        return fillPlaceholders(kindName, {{"[from]", letterString(letterOfCode(Value2))}, {"[to]", letter}});
    default: return kindName;
    }
}

} // namespace runevale
