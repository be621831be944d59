#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

/// The board of letters, and the word being spelled from it.
class TileBoard : public Sprite {
public:
    int LastWordNumLetters = 0;

    void recalculateCurrentWordStats();
    void updateDamagePreview();
    void purifyBoard(bool alsoPurifyWordTiles = false);
    void swapLettersClickedCB();
    void darkenTiles(bool darken, bool ignoreSelectedStatus = false);
};

} // namespace runevale
