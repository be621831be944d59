/*
 * Lists the fields that are read for one skill kind.
 */
#include "game/defs/DefEnemySkillType.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefEnemySkillType, DefId, UseValue1, UseValue2, UseValue3)

} // namespace runevale
