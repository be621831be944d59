/*
 * Lines up the tiles of the word being spelled and animates them from the board, back to it, or on
 * to the hero. mTiles lists the tiles of the current word in order, while mWordTilePool holds all
 * tiles for reuse. Visibility marks a pool tile as taken: append() shows it and putAway() hides
 * it, which frees it again. Each new flight first cancels the tile's earlier one, so that
 * callbacks of an old flight cannot disturb the new state.
 */
#include "game/tiles/WordRow.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileLooks.h"
#include "game/tiles/WordTile.h"

namespace runevale {
namespace {

// Enough for a word that uses the whole board, plus five for tiles still in flight.
constexpr std::size_t POOL_SIZE = LayoutConstants::TILES_WIDE * LayoutConstants::TILES_HIGH + 5;
constexpr double SUBMITTED_LINGER_SECONDS = 0.35;
constexpr double SUBMITTED_ALPHA = 0.01;
/// Where submitted letters meet the hero, from his feet.
constexpr Point HERO_OFFSET{20, -40};

struct ScaleRule {
    double Largest;
    double Smallest;
    int LastFullSizeLength;
    int FirstSmallestLength;
};
constexpr ScaleRule TOUCH_SCALES{0.85, 0.3, 5, 12};
constexpr ScaleRule DESKTOP_SCALES{0.8, 0.48, 9, 13};

/// Ends whatever flight the tile is on, so that a late landing cannot undo the new one.
Tween& startFlight(WordTile& tile, double seconds) {
    tile.Clickable = false;
    juggler().removeTweens(&tile);
    return juggler().tween(tile, seconds);
}

} // namespace

// Short words keep the largest scale and long ones the smallest, with a gradual change between the
// two lengths of the rule.
double WordRow::scaleForLength(int numLetters) {
    const ScaleRule& rule = Constants::isDesktopOrWeb() ? DESKTOP_SCALES : TOUCH_SCALES;
    if (numLetters <= rule.LastFullSizeLength)
        return rule.Largest;
    if (numLetters >= rule.FirstSmallestLength)
        return rule.Smallest;
    const double steps = numLetters - (rule.LastFullSizeLength - 1);
    return Utils::lerp(rule.Largest, rule.Smallest, steps / (rule.FirstSmallestLength - rule.LastFullSizeLength));
}

WordRow::WordRow(TileLooks* looks, Sprite* layer) : mLooks(looks), mLayer(layer) {
    while (mWordTilePool.size() < POOL_SIZE)
        mWordTilePool.push_back(make<WordTile>(looks));
}

void WordRow::onDispose() {
    // mTiles only points into the pool, so it is emptied before the pool's tiles are disposed of.
    mTiles.clear();
    for (WordTile* tile : mWordTilePool)
        tile->dispose();
}

WordTile& WordRow::takeFromPool() {
    // Goes round from where the last search stopped and tries each tile at most once.
    for (std::size_t tries = 0; tries < mWordTilePool.size(); ++tries) {
        WordTile& tile = *mWordTilePool[mNextPoolIndex];
        mNextPoolIndex = (mNextPoolIndex + 1) % mWordTilePool.size();
        if (!tile.visible())
            return tile;
    }
    // Only while one long word is still flying off and the next is already being picked.
    return *mWordTilePool.emplace_back(make<WordTile>(mLooks));
}

// The place depends on the length of the word, because the scale does. With a tile side of 100 and
// a scale of 0.8, index 3 starts 240 right of the row's start and 40 above its middle line.
// Truncation keeps the result on whole coordinates.
Point WordRow::placeOf(int index) const {
    const double scale = scaleForLength(static_cast<int>(mTiles.size()));
    return {std::trunc(LayoutConstants::WORD_BEING_SPELLED_START_X + index * scale * mLooks->tileSize()),
            std::trunc(LayoutConstants::WORD_BEING_SPELLED_MIDDLE_Y - scale * mLooks->tileSize() / 2)};
}

void WordRow::putInPlace(WordTile& tile) const {
    const Point place = placeOf(static_cast<int>(std::ranges::find(mTiles, &tile) - mTiles.begin()));
    tile.setScale(scaleForLength(static_cast<int>(mTiles.size())));
    tile.setPosition(place.x, place.y);
}

void WordRow::layOut() {
    for (WordTile* tile : mTiles)
        putInPlace(*tile);
}

void WordRow::append(const LetterTile& source) {
    WordTile& tile = takeFromPool();
    tile.reset(source);
    mTiles.push_back(&tile);
    // Runs after the tile has joined mTiles, so that the scale already fits the longer word and
    // the tile stands at its final place.
    layOut();

    // The word may have grown meanwhile. Laying out the whole row would rob a letter just picked of its flight.
    const auto land = [this, &tile] {
        tile.Clickable = true;
        putInPlace(tile);
    };
    // The target is read from the tile's own position, so this must come before the tile is moved
    // to its source.
    startFlight(tile, FLIGHT_SECONDS).moveTo(tile.x(), tile.y()).onComplete({this, land});
    tile.setPosition(source.x(), source.y());
    mLayer->addChild(&tile);
    tile.show();
}

// Needs at least one tile in the row. The tile leaves mTiles at once, so clear() no longer reaches
// it, and it stays visible until the caller puts it away. The other tiles keep their place and
// scale until the row is laid out again.
WordTile* WordRow::flyLastBackTo(const LetterTile& source, double seconds) {
    WordTile* tile = mTiles.back();
    mTiles.pop_back();
    startFlight(*tile, seconds).moveTo(source.x(), source.y()).scale(LayoutConstants::DESKTOP_SCALE);
    return tile;
}

void WordRow::flyAllToHero() {
    const double x = LayoutConstants::PLAYER_START_X + HERO_OFFSET.x;
    const double y = LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT + HERO_OFFSET.y;
    for (int index = 0; WordTile * tile : mTiles) {
        // Staggers the starts over one flight time: four letters leave after 0, 1/4, 1/2 and 3/4
        // of it. For an empty row the loop body, and so the division, does not run.
        const double delay = index++ * FLIGHT_SECONDS / static_cast<double>(mTiles.size());
        startFlight(*tile, FLIGHT_SECONDS).delay(delay).moveTo(x, y).alpha(SUBMITTED_ALPHA);
    }

    // Moves the tiles out of mTiles right away, so that the next word can be spelled while this
    // one is still flying; the callback holds its own list.
    const auto putAllAway = [this, flown = std::exchange(mTiles, {})] {
        for (WordTile* tile : flown)
            putAway(*tile);
        Utils::logInfo("lettersSubmitWordTweenCompleteCB() called...");
    };
    juggler().delayCall({this, putAllAway}, SUBMITTED_LINGER_SECONDS);
}

void WordRow::putAway(WordTile& tile) {
    // Must happen before the tile is hidden and thereby freed, or a pending landing could make it
    // clickable and move it after it has been reused.
    juggler().removeTweens(&tile);
    tile.Clickable = false;
    tile.removeFromParent();
    tile.hide();
}

void WordRow::clear() {
    for (WordTile* tile : mTiles)
        putAway(*tile);
    mTiles.clear();
}

void WordRow::showValid(bool valid) {
    for (WordTile* tile : mTiles)
        tile->setIsPartOfValidWord(valid);
}

} // namespace runevale
