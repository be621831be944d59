#pragma once

namespace runevale {

/// What gems are spent on in the menus, as analytics names it.
struct FloxMenuPurchaseType {
    static constexpr const char* UPGRADE = "Upgrade";
    static constexpr const char* BOOK_UNLOCK = "BookUnlock";
    static constexpr const char* BOOK_UPGRADE = "BookUpgrade";
    static constexpr const char* QUEST_COMPLETION = "QuestCompletion";
    static constexpr const char* SPECIAL_ITEM = "SpecialItem";
    static constexpr const char* WEAPON_UPGRADE = "WeaponUpgrade";
};

} // namespace runevale
