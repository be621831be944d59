#pragma once

#include "game/tiles/TileFace.h"

namespace runevale {

class LetterTile;

/// The copy of a picked tile that stands in the word row.
class WordTile : public TileFace {
public:
    /// True from its landing in the row until it flies off again.
    bool Clickable = false;

    /// It starts hidden.
    explicit WordTile(TileLooks* looks);

    void reset(const LetterTile& source);
    /// Shows the frame, or on a crystal the glow, of a word that can be played.
    void setIsPartOfValidWord(bool valid);
    void purify();
    void show();
    void hide();

    int sourceTileRow() const { return mSourceTileRow; }
    int sourceTileColumn() const { return mSourceTileColumn; }

private:
    void dress(TileBgType bgType, int turnCounter);

    int mSourceTileRow = 0;
    int mSourceTileColumn = 0;
    Ref<Image> mValidOverlay;
};

} // namespace runevale
