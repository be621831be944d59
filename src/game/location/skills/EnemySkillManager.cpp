/*
 * Builds one skill object per kind at start, then hands out records that pair a shared skill
 * object with an enemy's definition. The records come from a fixed ring, so a returned pointer
 * stays owned by the manager and is overwritten once 25 more have been taken.
 */
#include "game/location/skills/EnemySkillManager.h"

#include "Utils.h"
#include "game/location/skills/EnemySkillKinds.h"

#include <fmt/format.h>

namespace runevale {

EnemySkillManager::EnemySkillManager() {
    // Counting starts at 1 because 0 is NONE: slot 0 gets ATTACK and slot 19 gets KNOCK_OUT.
    for (int kind = 1; auto& skill : mSkills)
        skill = createEnemySkill(static_cast<EnemySkillType>(kind++));
}

void EnemySkillManager::onDispose() {
    Utils::logInfo("EnemySkillManager.dispose() called...");
}

std::vector<EnemySkillInst*> EnemySkillManager::getSkillInsts(std::span<const DefEnemySkill> skillDefs,
                                                              const DefEnemySkill* extraSkillDef) {
    std::vector<EnemySkillInst*> insts;
    for (const DefEnemySkill& skillDef : skillDefs)
        insts.push_back(nextInst(skillDef));
    if (extraSkillDef)
        insts.push_back(nextInst(*extraSkillDef));
    return insts;
}

EnemySkillInst* EnemySkillManager::nextInst(const DefEnemySkill& skillDef) {
    const int kind = static_cast<int>(skillDef.SkillTypeDefId);
    if (kind < 1 || kind > NUM_SKILL_TYPES)
        Utils::logError(fmt::format("Enemy {} has a skill of the unknown type [{}]", skillDef.EnemyDefId, kind));

    EnemySkillInst& inst = mEnemySkillInstsPool[mEnemySkillInstPoolNextIndex];
    // Index 24 wraps to 0, so the oldest record is reused next.
    mEnemySkillInstPoolNextIndex = (mEnemySkillInstPoolNextIndex + 1) % ENEMY_SKILL_INST_POOL_SIZE;
    inst.reset(*mSkills[kind - 1], skillDef);
    return &inst;
}

} // namespace runevale
