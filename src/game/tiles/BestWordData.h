#pragma once

#include "Common.h"
#include "LayoutConstants.h"
#include "game/location/EnemyType.h"
#include "game/tiles/CrystalTileType.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

#include <array>
#include <span>
#include <string>

namespace runevale {

class LetterTile;
class WordDetails;

/// How one tile of the best word looked when the word was played.
struct BestWordTileData {
    runevale::TileType TileType = runevale::TileType::NONE;
    runevale::TileBgType TileBgType = runevale::TileBgType::NORMAL;
    CrystalTileType CrystalType = CrystalTileType::NORMAL_TILE;
    int TurnCounter = 0;
};

/// The word of this battle that hurt an enemy most, with all that it takes to draw it again for sharing.
class BestWordData {
public:
    std::string Word;
    /// After the enemy's modifiers, and not capped by its hit points.
    int WordDamage = 0;
    int NumLetters = 0;
    runevale::EnemyType EnemyType = runevale::EnemyType::NORMAL;
    int EnemyDefId = 0;
    /// Only the first `NumLetters` count.
    std::array<BestWordTileData, LayoutConstants::TILES_WIDE * LayoutConstants::TILES_HIGH> TileData;

    /// Takes a word about to strike the current obstacle, an enemy, and passes it on to the slot's records.
    void wordPlayed(const WordDetails& wordDetails, std::span<LetterTile* const> selectedTiles);
    bool hasBestWord() const { return NumLetters > 0; }
};

} // namespace runevale
