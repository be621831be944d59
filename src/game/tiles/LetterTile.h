#pragma once

#include "game/tiles/TileFace.h"

namespace runevale {

class LetterTimelineManager;

/// One cell of the board. It lasts the whole battle, and takes a new letter from the bag each time it is used.
class LetterTile : public TileFace {
public:
    /// Only the board sets it.
    bool Clickable = true;
    bool IsDark = false;
    const int OriginalX;
    const int OriginalY;

    /// Deals the first letter.
    LetterTile(TileLooks* looks, int x, int y, int row, int column, std::shared_ptr<LetterTimelineManager> bag);

    /// Draws a letter and rolls for a crystal; whatever background the tile had is gone.
    void createNewTile(bool isInitialTile = false);
    void setTileType(TileType letter, bool showAnim = false);
    /// A count above 0 can only raise the turn counter; any other makes the background permanent.
    void setBgType(TileBgType bgType, int numTurns = 0, bool showAnim = false);
    void setCrystal(CrystalTileType crystalType);
    void decrementTurnCounter();
    void darkenTile(bool darken);

    /// False for stone.
    bool canBeUsed() const;
    bool isPickable() const { return Clickable && !IsDark && canBeUsed(); }
    int row() const { return mRow; }
    int column() const { return mColumn; }

    /// A word tile stands for it.
    bool selected() const { return mSelected; }
    void setSelected(bool selected);
    /// It waits for a new letter.
    bool hidden() const { return mHidden; }
    void setHidden(bool hidden);

private:
    void playTypeChange();
    void typeChangeCompleteCB();

    std::shared_ptr<LetterTimelineManager> mLetterTimelineManager;
    int mRow;
    int mColumn;
    bool mCrystalsAllowed;
    bool mSelected = false;
    bool mHidden = false;
    Ref<MultiAnimationClip> mTypeChangeClip;
};

} // namespace runevale
