/*
 * Tracks the purchases of one upgrade and derives its total effect from the definition.
 */
#include "game/data/DataUpgrade.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

// An upgrade that starts out unlocked is also marked as new.
void DataUpgrade::init(int upgradeDefId, bool isUnlocked, int numPurchased) {
    *this = {.UpgradeDefId = upgradeDefId, .IsUnlocked = isUnlocked, .IsNew = isUnlocked, .NumPurchased = numPurchased};
}

const DefUpgrade& DataUpgrade::upgradeDef() const {
    return Globals::GameData->getUpgradeDef(UpgradeDefId);
}

bool DataUpgrade::soldOut() const {
    return NumPurchased == upgradeDef().numAvailable();
}

double DataUpgrade::currentStatValue() const {
    double total = 0;
    // Purchases are numbered from 1: three of them sum the values for 1, 2 and 3, and none gives
    // 0.
    for (int purchase = 1; purchase <= NumPurchased; ++purchase)
        total += upgradeDef().getStatValue(purchase);
    return total;
}

} // namespace runevale
