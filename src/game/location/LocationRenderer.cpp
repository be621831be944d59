/*
 * Covers the stage with a row of background pictures and slides their layer left at the hero's
 * walking speed. After a whole tile width the layer jumps back and the pictures change slots,
 * which leaves the view unbroken. The row and the separate strips draw from one timeline, so a
 * strip uses up pictures that the row would have shown.
 */
#include "game/location/LocationRenderer.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"
#include "framework/DefDataManager.h"
#include "game/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double SIZE_BUFFER = 10;

Texture* textureOf(int tileIndex) {
    return Globals::LocationTextureAtlas->getTexture(fmt::format("tile_{:02}", tileIndex));
}

} // namespace

LocationRenderer::LocationRenderer(Sprite* backgroundLayer)
    : mLayer(backgroundLayer),
      mTimeline(Globals::GameData->getLocationBgTileDefsForLocation(Globals::CurrentGameSettings->LocationId)),
      mTileWidth(textureOf(1)->width()) {
    mLayer->setOpaque(true);
    mLayer->setTouchable(false);
    // One picture more than the stage needs, plus the buffer: a stage of 320 with tiles of 100
    // gives ceil(430 / 100) = 5, so 400 are still covered when the first is almost out of sight.
    const int numTiles = toInt(std::ceil((Constants::STAGE_WIDTH + mTileWidth + SIZE_BUFFER) / mTileWidth));
    const double top = LayoutConstants::LOCATION_TOP_BG_HEIGHT - textureOf(1)->height();
    for (int index = 0; index < numTiles; ++index) {
        mTiles.push_back(mLayer->add<Image>(nextTexture()));
        mTiles.back()->setPosition(index * mTileWidth, top);
    }
}

void LocationRenderer::update(double elapsed) {
    mLayer->moveBy(-elapsed * LayoutConstants::PLAYER_WALK_VELOCITY, 0);
    if (mLayer->x() > -mTileWidth)
        return;

    // The two shifts cancel out: with tiles of 100, a layer at -103 goes to -3 while the second
    // picture goes from 100 to 0, so it stays at -3 on the stage. The overshoot of 3 is kept.
    mLayer->moveBy(mTileWidth, 0);
    mTiles.front()->setTexture(nextTexture());
    std::rotate(mTiles.begin(), mTiles.begin() + 1, mTiles.end());
    for (std::size_t index = 0; index < mTiles.size(); ++index)
        mTiles[index]->setX(static_cast<double>(index) * mTileWidth);
}

Ref<Sprite> LocationRenderer::getRandomTilesAsSprite(int numTiles) {
    const Ref<Sprite> strip = make<Sprite>();
    for (int index = 0; index < numTiles; ++index)
        strip->add<Image>(nextTexture())->setX(index * mTileWidth);
    return strip;
}

Texture* LocationRenderer::nextTexture() {
    return textureOf(mTimeline.getNextTileId());
}

void LocationRenderer::onDispose() {
    mTiles.clear();
    mTimeline.dispose();
}

} // namespace runevale
