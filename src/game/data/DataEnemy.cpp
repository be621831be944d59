/*
 * Overwrites an enemy's whole record with the values given.
 */
#include "game/data/DataEnemy.h"

namespace runevale {

// The parameters follow another order than the fields, and as all are ints, swapped arguments
// would compile.
void DataEnemy::init(int enemyDefId, int numDefeatedByPlayer, int numEncounteredByPlayer, int numTimesKilledPlayer,
                     int damageDealtTo, int damageTakenFrom) {
    EnemyDefId = enemyDefId;
    NumDefeatedByPlayer = numDefeatedByPlayer;
    NumEncounteredByPlayer = numEncounteredByPlayer;
    NumTimesKilledPlayer = numTimesKilledPlayer;
    DamageDealtTo = damageDealtTo;
    DamageTakenFrom = damageTakenFrom;
}

} // namespace runevale
