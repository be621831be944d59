#pragma once

namespace runevale {

class BattleDropMgr;
class DefEnemy;

/// What falls from an enemy: gems at a hit, and gems and perhaps an item when a word kills it.
class EnemyLoot {
public:
    EnemyLoot(const DefEnemy& enemyDef, BattleDropMgr& drops) : mEnemyDef(enemyDef), mDrops(drops) {}

    /// Only for a hero who has that gift.
    void dropGemsOnHit(int damage);
    void dropGems();
    /// `numKilledBefore` does not count this enemy.
    void rollItem(int numKilledBefore);

private:
    const DefEnemy& mEnemyDef;
    BattleDropMgr& mDrops;
};

} // namespace runevale
