/*
 * Draws one batch of background tiles from a seeded run as a string of digits and matches it
 * against patterns: spacing that can be kept, spacing that cannot, and weights that leave nothing
 * to draw.
 */
#include "game/location/LocationBgTileTimelineManager.h"
#include "engine/data/Error.h"
#include "game/defs/DefLocationBgTile.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

/// The first batch of pictures for tiles of these weights, as digits.
std::string drawBatch(const std::vector<int>& weights, int minTilesBeforeRepeat) {
    StageDriver run;
    std::vector<DefLocationBgTile> tiles(weights.size());
    std::vector<const DefLocationBgTile*> defs;
    for (DefLocationBgTile& tile : tiles) {
        // The number of pointers pushed so far is the index: zero-based here and, after the push,
        // one-based for BgTileIndex. Weights {2, 0, 2} thus leave the digits 1 and 3.
        tile.WeightedChance = weights[defs.size()];
        tile.MinTilesBeforeRepeat = minTilesBeforeRepeat;
        defs.push_back(&tile);
        tile.BgTileIndex = static_cast<int>(defs.size());
    }
    LocationBgTileTimelineManager timeline(defs);
    std::string batch;
    while (batch.size() < LocationBgTileTimelineManager::NUM_TILES_TO_CREATE)
        batch += std::to_string(timeline.getNextTileId());
    return batch;
}

TEST(BackgroundTiles, KeepTheirDistanceWhereTheyCanAndNeverHang) {
    EXPECT_THAT(drawBatch({2, 0, 2}, 1), testing::MatchesRegex("(13)+|(31)+"));
    // The draw cannot reach a last tile of weight 1.
    EXPECT_THAT(drawBatch({1, 1}, 1), testing::MatchesRegex("1+"));
    // Two tiles cannot keep a distance of 9, so only the first two digits must differ.
    EXPECT_THAT(drawBatch({2, 2}, 9), testing::MatchesRegex("(12|21)[12]+"));
    EXPECT_THROW(drawBatch({0, 0}, 0), Error);
}

} // namespace

} // namespace runevale
