/*
 * Holds the item names for `FloxLog::logMerchantPurchase`, which sends such a name as a value in
 * two events and as the property key of the cost in a third.
 */
#pragma once

namespace runevale {

/// The merchant's items, as analytics names them.
struct FloxMerchantPurchaseType {
    static constexpr const char* RESTORE_HP = "Hp";
    static constexpr const char* SHIELD = "Shield";
    static constexpr const char* DAMAGE = "Damage";
    static constexpr const char* POTION = "Potion";
    static constexpr const char* STEAL_HEALTH_BONUS = "StealHealthBonus";
    static constexpr const char* PERM_DAMAGE_INCREASE = "PermDamageIncrease";
    static constexpr const char* PERM_ARMOR = "PermArmor";
    static constexpr const char* PERM_GEM_BONUS = "PermGemBonus";
};

} // namespace runevale
