#pragma once

namespace runevale {

class DefEnemySkill;
class ObstacleEnemy;

/// One kind of skill. A single object serves every enemy of the battle, and remembers only its latest preparation.
class IEnemySkill {
public:
    virtual ~IEnemySkill() = default;

    /// Works out the amounts and rolls of the next use.
    virtual void reset(const ObstacleEnemy& enemy, const DefEnemySkill& skillDef) = 0;
    virtual void apply(ObstacleEnemy& enemy) = 0;
    /// What the prepared use will do to the hero.
    virtual int damage() const { return 0; }
};

} // namespace runevale
