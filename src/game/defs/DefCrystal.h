#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// One kind of crystal that a letter tile can carry.
class DefCrystal : public DefBase {
public:
    int DefId = 0;
    int WeightedChance = 0;
    /// 1 heals, 2 steals health, 3 shields, 4 raises damage, 5 does all four.
    int EffectType = 0;
    int EffectValue = 0;
    int BonusDamagePercent = 0;

    static const FieldTable<DefCrystal>& fields();

    std::string name() const;
    std::string effectDesc() const;
};

} // namespace runevale
