/*
 * Lists the sheet columns that fill a book level record.
 */
#include "game/defs/DefBonusBookLevel.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefBonusBookLevel, DefId, RequiredXp, UpgradeCost, UpgradeCostNoIap)

} // namespace runevale
