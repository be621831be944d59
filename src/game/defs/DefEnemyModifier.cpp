/*
 * Lists the fields the record is read by and finds its text by DefId.
 */
#include "game/defs/DefEnemyModifier.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefEnemyModifier, DefId, UseValue1, UseValue2, UseValue3)

std::string DefEnemyModifier::desc() const {
    return text("enemy_modifier_desc_", DefId);
}

} // namespace runevale
