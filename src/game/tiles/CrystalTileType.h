#pragma once

namespace runevale {

/// The crystal a tile carries, which is also the id of its `DefCrystal`.
enum class CrystalTileType : int { NORMAL_TILE = 0, ORANGE, BLUE, RED, PURPLE, WHITE, NUM_TYPES };

} // namespace runevale
