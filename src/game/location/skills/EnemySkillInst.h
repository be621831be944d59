#pragma once

#include "game/defs/DefEnemySkill.h"

namespace runevale {

class IEnemySkill;

/// One skill of one enemy, with its cooldown and its uses in this encounter.
struct EnemySkillInst {
    IEnemySkill* Skill = nullptr;
    const DefEnemySkill* SkillDef = nullptr;
    /// The enemy's turn from which it is usable again.
    int CooldownEndTurnNumber = 0;
    bool InfiniteUses = false;
    int NumUses = 0;
    bool IncludeInWeightedChanceSelect = false;

    void reset(IEnemySkill& skill, const DefEnemySkill& skillDef) {
        *this = {
            .Skill = &skill, .SkillDef = &skillDef, .InfiniteUses = skillDef.MaxUses == DefEnemySkill::UNLIMITED_USES};
    }
};

} // namespace runevale
