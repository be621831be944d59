#pragma once

namespace runevale {

/// The shopkeeper who waits at the end of the stage that opens their shop.
enum class ShopkeeperType : int {
    NONE = -1,
    UPGRADES = 1,
    BOOKS = 2,
    CONSUMABLES = 3,
    SPECIAL = 4,
    NUM_TYPES_IN_BATTLE = 4
};

} // namespace runevale
