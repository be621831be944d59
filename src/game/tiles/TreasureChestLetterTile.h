#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "game/tiles/TileType.h"

namespace runevale {

/// A tile of the treasure-chest game: a letter, or the outline of one still to be guessed. It takes no touches.
class TreasureChestLetterTile : public Sprite {
public:
    bool Clickable = true;
    int OriginalX;
    int OriginalY;

    TreasureChestLetterTile(int x, int y, TileType letter, double pictureScale = 1);

    TileType tileType() const { return mType; }
    /// Replaces an outline too, but does not bring the background back.
    void setTileType(TileType letter);
    void setShowOutline(bool show);

private:
    TileType mType;
    Ref<TextureAtlas> mAtlas;
    Ref<Image> mBgImage;
    Ref<Image> mImage;
};

} // namespace runevale
