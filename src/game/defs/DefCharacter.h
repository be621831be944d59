#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// A playable hero: the skeleton of the figure and the values that the statistics start from.
class DefCharacter : public DefBase {
public:
    int DefId = 0;
    std::string ArmatureName;
    int BaseHp = 0;
    double BaseDamageMultiplier = 0;
    int BaseCriticalChance = 0;
    int BaseEvadeChance = 0;
    int BaseCriticalDamagePercent = 0;
    double BaseCrystalSpawnChancePercent = 0;
    int BaseNumTreasureGuesses = 0;
    int BasePotionHealBonus = 0;
    int BaseArmor = 0;

    static const FieldTable<DefCharacter>& fields();
};

} // namespace runevale
