#pragma once

#include "Common.h"
#include "engine/core/Object.h"
#include "game/location/LocationBgTileTimelineManager.h"

#include <vector>

namespace runevale {

/// The scrolling background: a ring of pictures just wider than the stage, whose leftmost goes to the right end with a
/// new picture once it is out of sight.
class LocationRenderer : public Object {
public:
    explicit LocationRenderer(Sprite* backgroundLayer);

    void update(double elapsed);
    /// The next pictures side by side; the ground goes on after them.
    Ref<Sprite> getRandomTilesAsSprite(int numTiles);

private:
    Texture* nextTexture();
    void onDispose() override;

    Ref<Sprite> mLayer;
    LocationBgTileTimelineManager mTimeline;
    double mTileWidth;
    /// From left to right.
    std::vector<Ref<Image>> mTiles;
};

} // namespace runevale
