#pragma once

namespace runevale {

/// The travelling merchant's wares, by the ids of their records.
enum class MerchantItemType : int {
    RESTORE_HP_PERCENT = 1,
    SHIELD = 2,
    DAMAGE_INCREASE = 3,
    CONSUMABLE_HP_POTION = 4,
    STEAL_HEALTH_BONUS = 5,
    PERM_DAMAGE_INCREASE = 6,
    PERM_ARMOR = 7,
    PERM_GEM_BONUS = 8,
};

} // namespace runevale
