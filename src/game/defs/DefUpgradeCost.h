#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// What the n-th purchase of any upgrade costs, by price tier. Only the "NoIap" prices are charged.
class DefUpgradeCost : public DefBase {
public:
    int DefId = 0;
    int CostTier1 = 0;
    int CostTier2 = 0;
    int CostTier3 = 0;
    int CostTier4 = 0;
    int CostTier1NoIap = 0;
    int CostTier2NoIap = 0;
    int CostTier3NoIap = 0;
    int CostTier4NoIap = 0;

    static const FieldTable<DefUpgradeCost>& fields();
};

} // namespace runevale
