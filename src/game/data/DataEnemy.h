/*
 * Declares a record of plain integers for one enemy: its id and the tallies of meetings, defeats
 * and damage, zero until something sets them.
 */
#pragma once

#include "Common.h"

namespace runevale {

/// A slot's bestiary counters for one enemy.
struct DataEnemy {
    int EnemyDefId = 0;
    int NumEncounteredByPlayer = 0;
    int DamageDealtTo = 0;
    int NumDefeatedByPlayer = 0;
    int DamageTakenFrom = 0;
    int NumTimesKilledPlayer = 0;

    static const FieldTable<DataEnemy>& fields();

    void init(int enemyDefId, int numDefeatedByPlayer, int numEncounteredByPlayer, int numTimesKilledPlayer,
              int damageDealtTo, int damageTakenFrom);
};

} // namespace runevale
