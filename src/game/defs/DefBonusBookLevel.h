#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// What it takes for any book to reach one level, in experience or in gems.
class DefBonusBookLevel : public DefBase {
public:
    int DefId = 0;
    int RequiredXp = 0;
    int UpgradeCost = 0;
    int UpgradeCostNoIap = 0;

    static const FieldTable<DefBonusBookLevel>& fields();

    int upgradeCost() const { return UpgradeCostNoIap; }
};

} // namespace runevale
