#pragma once

#include "game/GameStatType.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

#include <optional>

namespace runevale {

// The statistics that count the uses of a letter, the words of a length, and the tiles used of an enemy's kind.
GameStatType statOfLetter(TileType letter);
GameStatType statOfLength(int numLetters);
std::optional<GameStatType> statOfBgType(TileBgType bgType);

} // namespace runevale
