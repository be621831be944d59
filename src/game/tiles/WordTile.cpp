/*
 * Dresses a tile face as the copy of a picked letter tile. reset() copies the source's place,
 * letter and look, and ends in dress(), which purify() also uses to go back to a normal
 * background. Visibility is separate: reset() does not show the tile, so show() has to follow for
 * a hidden one.
 */
#include "game/tiles/WordTile.h"

#include "engine/display/Image.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileLooks.h"

namespace runevale {
namespace {

constexpr const char* VALID_FRAME = "tile_overlay_valid";
constexpr const char* CRYSTAL_GLOW = "tile_glow_crystal";

} // namespace

WordTile::WordTile(TileLooks* looks)
    : TileFace(looks, "WordTile"), mValidOverlay(make<Image>(looks->texture(VALID_FRAME))) {
    addOverlay(mValidOverlay);
    hide();
}

void WordTile::reset(const LetterTile& source) {
    Clickable = false;
    mSourceTileRow = source.row();
    mSourceTileColumn = source.column();
    mCrystalType = source.crystalType();
    showLetter(source.tileType());
    dress(source.bgType(), source.turnCounter());
}

void WordTile::purify() {
    dress(TileBgType::NORMAL, 0);
}

void WordTile::dress(TileBgType bgType, int turnCounter) {
    showBackground(bgType);
    showTurnCounter(turnCounter);
    // One image serves both looks, so its texture must follow the background. A purified crystal
    // would otherwise keep its glow.
    mValidOverlay->setTexture(mLooks->texture(bgType == TileBgType::CRYSTAL ? CRYSTAL_GLOW : VALID_FRAME));
    setAlpha(1);
}

void WordTile::setIsPartOfValidWord(bool valid) {
    mValidOverlay->setVisible(valid);
}

void WordTile::show() {
    setVisible(true);
    setAnimating(true);
}

void WordTile::hide() {
    setVisible(false);
    setAnimating(false);
}

} // namespace runevale
