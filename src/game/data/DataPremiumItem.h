#pragma once

#include "Common.h"

namespace runevale {

class DefPremiumItem;

/// What the player has done with one character, weapon, tile set or music track.
struct DataPremiumItem {
    int PremiumItemDefId = 0;
    bool IsNew = false;
    bool IsEquipped = false;
    /// The player owns the item and may equip it.
    bool IsUnlocked = false;
    int CurrentLevel = 0;

    static const FieldTable<DataPremiumItem>& fields();

    /// An item that starts equipped also starts unlocked and new.
    void init(int premiumItemDefId, bool isEquipped);

    const DefPremiumItem& premiumItemDef() const;
    bool soldOut() const;
    double currentStatValue() const;
};

} // namespace runevale
