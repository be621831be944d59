#pragma once

#include "game/defs/DefBase.h"
#include "game/location/skills/EnemySkillTriggerTypes.h"
#include "game/location/skills/EnemySkillType.h"

namespace runevale {

/// One skill of one enemy. What the three values mean depends on its kind.
class DefEnemySkill : public DefBase {
public:
    static constexpr int UNLIMITED_USES = -1;

    int DefId = 0;
    int EnemyDefId = 0;
    /// NO_TEXT builds the name from the kind and the values.
    std::string NameToken;
    EnemySkillType SkillTypeDefId = EnemySkillType::NONE;
    double Value1 = 0;
    double Value2 = 0;
    double Value3 = 0;
    /// 0 leaves the skill to its trigger alone.
    int WeightedChance = 0;
    int CooldownTurns = 0;
    int MaxUses = 0;
    EnemySkillTriggerTypes TriggerType = EnemySkillTriggerTypes::NONE;
    int TriggerValue = 0;

    static const FieldTable<DefEnemySkill>& fields();

    std::string name() const;
};

} // namespace runevale
