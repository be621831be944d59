#pragma once

#include "Common.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

namespace runevale {

class LetterTile;
class TileLooks;
class WordTile;

/// The word tiles beside the hero: their pool, their layout, and their flights on the global clock.
class WordRow : public Object {
public:
    static constexpr double FLIGHT_SECONDS = 0.15;

    /// Long words shrink to fit.
    static double scaleForLength(int numLetters);

    WordRow(TileLooks* looks, Sprite* layer);

    const std::vector<WordTile*>& tiles() const { return mTiles; }

    /// A copy of `source` flies from the board to the end of the row.
    void append(const LetterTile& source);
    /// The last tile leaves the row for the place of `source`. It stays in sight until it is put away.
    WordTile* flyLastBackTo(const LetterTile& source, double seconds);
    void putAway(WordTile& tile);
    void flyAllToHero();
    void clear();

    void layOut();
    void showValid(bool valid);

private:
    WordTile& takeFromPool();
    Point placeOf(int index) const;
    void putInPlace(WordTile& tile) const;
    void onDispose() override;

    Ref<TileLooks> mLooks;
    Ref<Sprite> mLayer;
    std::vector<Ref<WordTile>> mWordTilePool;
    std::size_t mNextPoolIndex = 0;
    std::vector<WordTile*> mTiles;
};

} // namespace runevale
