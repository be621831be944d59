#pragma once

#include "Common.h"
#include "LayoutConstants.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

#include <array>
#include <span>
#include <vector>

namespace runevale {

class LetterTile;
class TileLooks;

/// The fifteen tiles of the board and the rules that act on them whatever word is being spelled: dealing, the end of a
/// turn, and what enemies do to them. Every rule walks them column by column.
class TileGrid : public Object {
public:
    static constexpr int NUM_TILES = LayoutConstants::TILES_WIDE * LayoutConstants::TILES_HIGH;
    static constexpr int MIN_NUM_STARTING_VOWELS = 3;
    static constexpr double NEW_LETTERS_TWEEN_IN_DURATION_SECONDS = 0.1;
    /// As a row or a column: one drawn at random. Any other line off the board changes nothing.
    static constexpr int RANDOM_LINE = -1;

    /// Column by column, each from the top.
    std::span<LetterTile* const> Tiles() const { return mTiles1D; }
    /// Null off the board.
    LetterTile* tileAt(int column, int row) const;

    /// Deals every hidden tile a new letter, and returns the seconds until all have grown in.
    double createNewTiles();
    /// Plague and duplicators spread, whirlwinds change their letter, and then the turn counters run down.
    void updateEndOfTurn();

    // A random choice takes only normal tiles; a row or a column is taken whole.
    void createRandomTilesOfBgType(TileBgType bgType, int count, int numTurns);
    void createRowTilesOfBgType(TileBgType bgType, int row, int numTurns);
    void createColumnTilesOfBgType(TileBgType bgType, int column, int numTurns);
    void createRandomTilesOfLetterType(TileType letter, int count);
    void convertLetterTiles(TileType from, TileType to, int count);
    void createRowTilesOfLetterType(TileType letter, int row);
    void createColumnTilesOfLetterType(TileType letter, int column);
    void destroyCrystals(int count);

    int numCrystalsOnBoard() const;
    /// Those that are neither normal nor crystal.
    int numBadTiles() const;

protected:
    explicit TileGrid(Sprite* tileLayer);

    /// Builds the tiles, the top left one at `origin`, and makes sure that there are vowels among them.
    void dealTiles(TileLooks* looks, Point origin);
    void purifyTiles();
    void onDispose() override;

    Ref<Sprite> mTileLayer;

private:
    using TileSpan = std::span<LetterTile* const>;

    // Each of these overwrites the scratch list that the one before returned.
    template <class Test>
    TileSpan collect(Test test);
    template <class Test>
    TileSpan chooseAtRandom(int count, Test test);
    TileSpan chooseRow(int row);
    TileSpan chooseColumn(int column);

    void ensureEnoughVowels();
    void growIn(LetterTile& tile, double delay);
    void spreadTiles(TileBgType bgType);
    LetterTile* getRandomNeighbor(const LetterTile& tile) const;
    void updateWhirlwindTiles();

    std::vector<Ref<LetterTile>> mOwnedTiles;
    std::vector<LetterTile*> mTiles1D;
    std::array<LetterTile*, NUM_TILES> mScratch{};
};

} // namespace runevale
