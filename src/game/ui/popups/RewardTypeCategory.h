#pragma once

namespace runevale {

/// The kinds of reward, each with its own title.
enum class RewardTypeCategory : int {
    SHOP_UNLOCK = 1,
    SHOP_MORE_ITEMS = 2,
    DIFFICULTY_UNLOCKED = 3,
    BOOK_SLOT_UNLOCKED = 4,
    CRYSTALS_UNLOCKED = 5,
};

} // namespace runevale
