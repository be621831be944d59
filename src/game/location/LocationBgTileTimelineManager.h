#pragma once

#include "Common.h"

#include <vector>

namespace runevale {

class DefLocationBgTile;

/// The endless order of a location's background pictures: drawn by weight, with a least distance between repeats.
class LocationBgTileTimelineManager {
public:
    static constexpr std::size_t NUM_TILES_TO_CREATE = 50;

    /// Raises an error when no tile has any weight.
    explicit LocationBgTileTimelineManager(std::vector<const DefLocationBgTile*> tileDefs);

    /// A `BgTileIndex`.
    int getNextTileId();
    void dispose();

private:
    void addMoreTiles();
    std::vector<const DefLocationBgTile*> reachableTiles() const;

    std::vector<const DefLocationBgTile*> mTileDefs;
    std::vector<int> mBatch;
    std::size_t mNextIndex = 0;
};

} // namespace runevale
