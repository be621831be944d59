#pragma once

namespace runevale {

/// What a stage can unlock. The ids are part of the names of texts and pictures.
enum class RewardType : int {
    SHOP_UNLOCK_UPGRADES = 1,
    SHOP_UNLOCK_BOOKS = 2,
    SHOP_UNLOCK_CONSUMABLES = 3,
    SHOP_UNLOCK_SPECIAL = 4,
    SHOP_MORE_ITEMS_UPGRADES = 5,
    SHOP_MORE_ITEMS_BOOKS = 6,
    SHOP_MORE_ITEMS_CONSUMABLES = 7,
    SHOP_MORE_ITEMS_SPECIAL = 8,
    DIFFICULTY_UNLOCKED = 9,
    BOOK_SLOT = 10,
    CRYSTALS = 11,
};

} // namespace runevale
