/*
 * Lists the fields that are read for one background picture.
 */
#include "game/defs/DefLocationBgTile.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefLocationBgTile, DefId, LocationId, BgTileIndex, WeightedChance, MinTilesBeforeRepeat)

} // namespace runevale
