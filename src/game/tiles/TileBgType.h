#pragma once

#include <array>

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

/// How gladly a typed letter takes a tile of each background.
inline constexpr std::array<int, static_cast<std::size_t>(TileBgType::NUM_TYPES)> BG_TYPE_PRIORITIES{4, 5, -10, 1, 2,
                                                                                                     0, 0, 3,   3, 3};

} // namespace runevale
