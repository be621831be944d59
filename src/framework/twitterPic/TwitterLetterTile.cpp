/*
 * Builds a tile from stacked images: background, letter, rarity mark in the lower right corner
 * and, if one is running, a turn counter. The tile's data is read only during construction.
 */
#include "framework/twitterPic/TwitterLetterTile.h"

#include "engine/display/Image.h"
#include "game/tiles/BestWordData.h"
#include "game/tiles/TileLooks.h"

namespace runevale {
namespace {

constexpr double TURN_COUNTER_X = 3;
constexpr double TURN_COUNTER_HEIGHT = 12;

} // namespace

TwitterLetterTile::TwitterLetterTile(const TileLooks& looks, const BestWordTileData& tile) {
    setTouchable(false);
    const Rect face =
        add<Image>(looks.texture(TileLooks::backgroundName(tile.TileBgType, tile.CrystalType) + "_0001"))->bounds();

    const Ref<Image> letter = add<Image>(looks.letter(tile.TileType));
    // Pivot and position move by the same amount, so the letter stays where it was and the scale
    // of -1 turns it about its own middle.
    letter->centerPivot();
    letter->setPosition(letter->pivotX(), letter->pivotY());
    letter->setScale(tile.TileBgType == TileBgType::FLIPPED ? -1 : 1);

    const Ref<Image> rarity = add<Image>(looks.texture("letter_rarity_indicator_1"));
    rarity->setPosition(face.width - rarity->width(), face.height - rarity->height());

    // A count of zero gets no counter.
    if (tile.TurnCounter > 0)
        add<Image>(looks.turnCounter(tile.TurnCounter))
            ->setPosition(TURN_COUNTER_X, looks.tileSize() - TURN_COUNTER_HEIGHT);
}

} // namespace runevale
