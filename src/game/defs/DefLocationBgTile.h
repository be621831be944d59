#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// One of the pictures from which a location's scrolling background is drawn.
class DefLocationBgTile : public DefBase {
public:
    int DefId = 0;
    int LocationId = 0;
    /// Numbered from 1 within the location.
    int BgTileIndex = 0;
    int WeightedChance = 0;
    int MinTilesBeforeRepeat = 0;

    static const FieldTable<DefLocationBgTile>& fields();
};

} // namespace runevale
