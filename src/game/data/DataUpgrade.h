#pragma once

#include "Common.h"

namespace runevale {

class DefUpgrade;

/// What the player has done with one upgrade of the shop.
struct DataUpgrade {
    int UpgradeDefId = 0;
    bool IsUnlocked = false;
    bool IsNew = false;
    int NumPurchased = 0;

    static const FieldTable<DataUpgrade>& fields();

    void init(int upgradeDefId, bool isUnlocked, int numPurchased);

    const DefUpgrade& upgradeDef() const;
    bool soldOut() const;
    /// The sum of what every purchase so far has added.
    double currentStatValue() const;
};

} // namespace runevale
