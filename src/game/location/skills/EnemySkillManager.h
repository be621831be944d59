#pragma once

#include "engine/core/Object.h"
#include "game/location/skills/EnemySkillInst.h"
#include "game/location/skills/IEnemySkill.h"

#include <array>
#include <memory>
#include <span>

namespace runevale {

/// The battle's one object of each kind of skill, and the ring of records that enemies hold their skills in.
class EnemySkillManager : public Object {
public:
    static constexpr int NUM_SKILL_TYPES = 20;
    /// The two enemies on the path must not need more between them.
    static constexpr std::size_t ENEMY_SKILL_INST_POOL_SIZE = 25;

    EnemySkillManager();

    /// Fresh records for `skillDefs` and then `extraSkillDef`, all of which have to outlive them.
    std::vector<EnemySkillInst*> getSkillInsts(std::span<const DefEnemySkill> skillDefs,
                                               const DefEnemySkill* extraSkillDef = nullptr);

private:
    EnemySkillInst* nextInst(const DefEnemySkill& skillDef);
    void onDispose() override;

    /// By kind, less one.
    std::array<std::unique_ptr<IEnemySkill>, NUM_SKILL_TYPES> mSkills;
    std::array<EnemySkillInst, ENEMY_SKILL_INST_POOL_SIZE> mEnemySkillInstsPool;
    std::size_t mEnemySkillInstPoolNextIndex = 0;
};

} // namespace runevale
