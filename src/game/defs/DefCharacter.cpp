/*
 * Lists the columns of a hero's starting values; a new column needs a member in the header too.
 */
#include "game/defs/DefCharacter.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefCharacter, DefId, ArmatureName, BaseHp, BaseDamageMultiplier, BaseCriticalChance, BaseEvadeChance,
              BaseCriticalDamagePercent, BaseCrystalSpawnChancePercent, BaseNumTreasureGuesses, BasePotionHealBonus,
              BaseArmor)

} // namespace runevale
