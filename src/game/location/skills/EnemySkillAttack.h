#pragma once

#include "game/location/skills/IEnemySkill.h"

namespace runevale {

/// The plain attack, and the base of every skill that starts from its damage. The hero's dodge is rolled when the
/// skill is prepared, not when it lands.
class EnemySkillAttack : public IEnemySkill {
public:
    /// The current enemy's blow, which the hero either dodges or takes.
    static void attackPlayer(int damage, bool playerDodged, bool isCritical = false);
    /// A hero behind a shield never dodges.
    static bool rollDodge();

    void reset(const ObstacleEnemy& enemy, const DefEnemySkill& skillDef) final;
    void apply(ObstacleEnemy& enemy) override;
    int damage() const final { return mDamage; }

protected:
    /// Turns the plain attack, already prepared, into this kind's.
    virtual void adjust(const ObstacleEnemy& /*enemy*/, const DefEnemySkill& /*skillDef*/) {}

    int mDamage = 0;
    bool mPlayerDodged = false;
    bool mIsCritical = false;
};

} // namespace runevale
