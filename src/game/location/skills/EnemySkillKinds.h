#pragma once

#include "game/location/skills/EnemySkillType.h"
#include "game/location/skills/IEnemySkill.h"

#include <memory>

namespace runevale {

/// Builds the behaviour of one kind of skill; null for a number that is no kind.
std::unique_ptr<IEnemySkill> createEnemySkill(EnemySkillType type);

} // namespace runevale
