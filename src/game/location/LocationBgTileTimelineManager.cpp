/*
 * Draws background pictures by weight in batches of fifty and hands them out one at a time. The
 * next batch is drawn as soon as the last entry is taken, so an index is ready for each call. The
 * distance between repeats is kept within a batch only, since each batch starts with a fresh
 * record.
 */
#include "game/location/LocationBgTileTimelineManager.h"

#include "Utils.h"
#include "game/defs/DefLocationBgTile.h"

#include <algorithm>
#include <map>

namespace runevale {

LocationBgTileTimelineManager::LocationBgTileTimelineManager(std::vector<const DefLocationBgTile*> tileDefs)
    : mTileDefs(std::move(tileDefs)) {
    std::erase_if(mTileDefs, [](const DefLocationBgTile* tile) { return tile->WeightedChance <= 0; });
    if (mTileDefs.empty())
        Utils::logError("LocationBgTileTimelineManager - the location has no background tile to draw");
    addMoreTiles();
}

int LocationBgTileTimelineManager::getNextTileId() {
    const int id = mBatch.at(mNextIndex++);
    if (mNextIndex == mBatch.size())
        addMoreTiles();
    return id;
}

void LocationBgTileTimelineManager::addMoreTiles() {
    mBatch.clear();
    mNextIndex = 0;
    // The place in the batch from which each picture may come again.
    std::map<int, std::size_t> freeFrom;
    // A picture not yet drawn in this batch reads as 0 here and so is free. The key is the
    // picture, so two records that share one also share its distance.
    const auto isFree = [&](const DefLocationBgTile* tile) { return freeFrom[tile->BgTileIndex] <= mBatch.size(); };
    const std::vector<const DefLocationBgTile*> reachable = reachableTiles();

    while (mBatch.size() < NUM_TILES_TO_CREATE) {
        const DefLocationBgTile* tile = Utils::weightedChanceSelect(mTileDefs);
        // With nothing free, drawing again would never end.
        if (!isFree(tile) && std::ranges::any_of(reachable, isFree))
            continue;
        mBatch.push_back(tile->BgTileIndex);
        // The size already counts the new entry: a picture placed third with a distance of 2 gets
        // 3 + 2 = 5, so two others must follow before it may come sixth.
        freeFrom[tile->BgTileIndex] = mBatch.size() + static_cast<std::size_t>(std::max(0, tile->MinTilesBeforeRepeat));
    }
}

std::vector<const DefLocationBgTile*> LocationBgTileTimelineManager::reachableTiles() const {
    // The weighted draw gives one of the last tile's chances to the first.
    std::vector<const DefLocationBgTile*> tiles = mTileDefs;
    // With a weight of 1 the last tile has no chance left to be drawn. Counted as free, it could
    // keep addMoreTiles() waiting forever.
    if (tiles.size() > 1 && tiles.back()->WeightedChance == 1)
        tiles.pop_back();
    return tiles;
}

void LocationBgTileTimelineManager::dispose() {
    Utils::logInfo("LocationBgTileTimelineManager.dispose() doing clean up...");
    mBatch.clear();
    mTileDefs.clear();
}

} // namespace runevale
