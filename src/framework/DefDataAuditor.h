#pragma once

#include "game/defs/DefEnemy.h"

namespace runevale {

/// Checks that the values of enemy skills lie in the ranges that their kinds allow. The first that does not is
/// logged and thrown as an Error.
class DefDataAuditor {
public:
    static void auditEnemySkills(const DefTable<DefEnemy>& enemyDefs);
    static void auditSkill(const DefEnemySkill& skill, int enemyDefId);
};

} // namespace runevale
