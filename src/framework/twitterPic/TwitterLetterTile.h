#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class TileLooks;
struct BestWordTileData;

/// A still picture of one tile as it looked on the board, except that every letter has the lowest rarity mark.
class TwitterLetterTile : public Sprite {
public:
    TwitterLetterTile(const TileLooks& looks, const BestWordTileData& tile);
};

} // namespace runevale
