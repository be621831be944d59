#pragma once

#include "Common.h"

namespace runevale {

/// A slot's bestiary counters for one enemy.
class DataEnemy {
public:
    int EnemyDefId = 0;
    int NumEncounteredByPlayer = 0;
    int DamageDealtTo = 0;
    int NumDefeatedByPlayer = 0;
    int DamageTakenFrom = 0;
    int NumTimesKilledPlayer = 0;

    void init(int enemyDefId, int numDefeatedByPlayer, int numEncounteredByPlayer, int numTimesKilledPlayer,
              int damageDealtTo, int damageTakenFrom);
};

} // namespace runevale
