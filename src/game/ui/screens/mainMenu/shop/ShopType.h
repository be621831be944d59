#pragma once

namespace runevale {

/// The tabs of the shop. The number is part of the name of a tab's picture.
enum class ShopType : int {
    UPGRADES = 0,
    BOOKS = 1,
    POTIONS = 2,
    SPECIAL = 3,
    CHARACTER = 4,
    WEAPONS = 5,
    TILESETS = 6,
    MUSIC = 7,
};

} // namespace runevale
