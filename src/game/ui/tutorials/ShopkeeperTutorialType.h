#pragma once

namespace runevale {

/// The shopkeeper's hints, one for each tab. Saves store these ids beside the hero's.
enum class ShopkeeperTutorialType : int {
    UPGRADES = 2,
    BOOKS = 3,
    SPECIAL_ITEMS = 4,
    POTIONS = 5,
    PREMIUM_WEAPONS = 6,
    PREMIUM_TILESETS = 7,
    PREMIUM_MUSIC = 8,
    PREMIUM_CHARACTERS = 9,
};

} // namespace runevale
