/*
 * Registers the price columns; DefUpgrade::cost finds a row by purchase number, from 1.
 */
#include "game/defs/DefUpgradeCost.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefUpgradeCost, DefId, CostTier1, CostTier2, CostTier3, CostTier4, CostTier1NoIap, CostTier2NoIap,
              CostTier3NoIap, CostTier4NoIap)

} // namespace runevale
