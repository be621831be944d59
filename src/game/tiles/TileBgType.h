#pragma once

namespace runevale {

/// What lies under a tile's letter. The first two are plain; the others are an enemy's doing.
enum class TileBgType : int {
    NORMAL = 0,
    CRYSTAL = 1,
    STONE = 2,
    CRACKED = 3,
    PLAGUE = 4,
    SPIKE = 5,
    POISON = 6,
    WHIRLWIND = 7,
    DUPLICATOR = 8,
    FLIPPED = 9,
    NUM_TYPES = 10,
};

} // namespace runevale
