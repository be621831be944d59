/*
 * Shows a letter on a background, or an outline in place of both, by swapping the texture of one
 * image and hiding the other.
 */
#include "game/tiles/TreasureChestLetterTile.h"

#include "Globals.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"
#include "game/tiles/TileLooks.h"

namespace runevale {

TreasureChestLetterTile::TreasureChestLetterTile(int x, int y, TileType letter, double pictureScale)
    : OriginalX(x), OriginalY(y), mType(letter), mAtlas(Globals::LetterTilesTextureAtlas) {
    // Added before the letter, so that the letter is drawn on top.
    mBgImage = add<Image>(mAtlas->getTexture("tile_bg_type_0_0001"));
    mImage = add<Image>(mAtlas->getTexture(TileLooks::letterTextureName(letter)));
    mBgImage->setScale(pictureScale);
    mImage->setScale(pictureScale);
    setPosition(x, y);
    setTouchable(false);
}

void TreasureChestLetterTile::setTileType(TileType letter) {
    mType = letter;
    mImage->setTexture(mAtlas->getTexture(TileLooks::letterTextureName(letter)));
}

void TreasureChestLetterTile::setShowOutline(bool show) {
    mBgImage->setVisible(!show);
    // mType is kept while the outline shows, so hiding the outline brings back the current letter,
    // even one set in the meantime.
    mImage->setTexture(mAtlas->getTexture(show ? "tile_outline" : TileLooks::letterTextureName(mType)));
}

} // namespace runevale
