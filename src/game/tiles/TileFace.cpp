/*
 * Draws one letter tile as a stack of pictures and keeps the state that they show. The constructor
 * adds the background clip, letter, rarity mark and turn digit from bottom to top, then sets them
 * through the same show methods that subclasses can use, so fields and pictures start in step.
 * Whether the clip runs on the juggler depends on both the caller's wish and the current
 * background.
 */
#include "game/tiles/TileFace.h"

#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "game/tiles/TileLooks.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double TURN_COUNTER_X = 3;
constexpr double TURN_COUNTER_HEIGHT = 12;

} // namespace

TileFace::TileFace(TileLooks* looks, const char* className) : mLooks(looks), mClassName(className) {
    setTouchable(false);

    mBgClip = add<MultiAnimationClip>(looks->plainBackground());
    for (const auto& [name, background] : looks->backgrounds())
        mBgClip->addAnimationReference(name, background.TileAnimation);

    mLetterImage = add<Image>(looks->letter(mTileType));
    mLetterImage->centerPivot();
    mLetterImage->setPosition(looks->tileSize() / 2, looks->tileSize() / 2);

    mRarityImage = add<Image>(looks->rarityMark(mTileType));
    mTurnCounterImage = add<Image>(looks->turnCounter(0));
    mTurnCounterImage->setPosition(TURN_COUNTER_X, toInt(looks->tileSize() - TURN_COUNTER_HEIGHT));

    showLetter(mTileType);
    showBackground(TileBgType::NORMAL);
    showTurnCounter(0);
}

bool TileFace::isPlainTile() const {
    checkBgType("isPlainTile");
    return mBgType == TileBgType::NORMAL || mBgType == TileBgType::CRYSTAL;
}

void TileFace::checkBgType(const char* caller) const {
    if (mBgType < TileBgType::NORMAL || mBgType >= TileBgType::NUM_TYPES)
        Utils::logError(
            fmt::format("{}.{} has an unknown bg type [{}]", mClassName, caller, static_cast<int>(mBgType)));
}

void TileFace::showLetter(TileType letter) {
    mLetterImage->setTexture(mLooks->letter(letter));
    mTileType = letter;
    // The image is refitted to the new mark before its width and height place it in the bottom
    // right corner.
    mRarityImage->setTexture(mLooks->rarityMark(letter));
    mRarityImage->readjustSize();
    mRarityImage->setPosition(mBgClip->width() - mRarityImage->width(), mBgClip->height() - mRarityImage->height());
}

void TileFace::showBackground(TileBgType bgType) {
    mBgType = bgType;
    checkBgType("setBgType");
    // The name also depends on `mCrystalType`, so a subclass has to set that field before it shows
    // a crystal.
    const std::string name = TileLooks::backgroundName(bgType, mCrystalType);
    mBgClip->play(name);
    mBgIsAnimated = mLooks->backgrounds().at(name).IsAnimated;
    // Applies the stored wish again, because the new background may be animated where the old one
    // was not, or the reverse.
    setAnimating(mAnimating);
    // On both axes, -1 turns the letter half round about its centred pivot.
    mLetterImage->setScale(bgType == TileBgType::FLIPPED ? -1 : 1);
}

void TileFace::showTurnCounter(int count) {
    mTurnCounter = count;
    mTurnCounterImage->setTexture(mLooks->turnCounter(count));
    mTurnCounterImage->readjustSize();
    mTurnCounterImage->setVisible(count > 0);
}

void TileFace::setAnimating(bool animating) {
    mAnimating = animating;
    if (animating && mBgIsAnimated)
        juggler().add(mBgClip);
    else
        juggler().remove(mBgClip);
}

void TileFace::addOverlay(DisplayObject* overlay) {
    // Takes the rarity mark's place and pushes the marks up, so a later overlay covers earlier
    // ones.
    addChildAt(overlay, getChildIndex(mRarityImage));
}

} // namespace runevale
