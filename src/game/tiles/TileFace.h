#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "game/tiles/CrystalTileType.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

namespace runevale {

class TileLooks;

/// What a board tile and its copy in the word row share: a letter on a background, a rarity mark and a turn digit.
/// It takes no touches; whoever holds it tests them by position.
class TileFace : public Sprite {
public:
    TileType tileType() const { return mTileType; }
    TileBgType bgType() const { return mBgType; }
    /// Means something only while the background is CRYSTAL.
    CrystalTileType crystalType() const { return mCrystalType; }
    /// The turns until the background wears off; 0 when it never does.
    int turnCounter() const { return mTurnCounter; }
    /// Normal or crystal.
    bool isPlainTile() const;

protected:
    /// `className` names the tile in error texts.
    TileFace(TileLooks* looks, const char* className);

    void showLetter(TileType letter);
    void showBackground(TileBgType bgType);
    void showTurnCounter(int count);
    /// Keeps an animated background on the global clock, or off it.
    void setAnimating(bool animating);
    /// Puts a picture over the letter and under the marks.
    void addOverlay(DisplayObject* overlay);
    /// Raises an error for a background that is none of the known ones.
    void checkBgType(const char* caller) const;

    Ref<TileLooks> mLooks;
    CrystalTileType mCrystalType = CrystalTileType::NORMAL_TILE;

private:
    const char* mClassName;
    TileType mTileType = TileType::A;
    TileBgType mBgType = TileBgType::NORMAL;
    int mTurnCounter = 0;
    bool mAnimating = false;
    bool mBgIsAnimated = false;
    Ref<MultiAnimationClip> mBgClip;
    Ref<Image> mLetterImage;
    Ref<Image> mRarityImage;
    Ref<Image> mTurnCounterImage;
};

} // namespace runevale
