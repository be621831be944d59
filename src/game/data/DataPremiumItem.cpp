/*
 * Ties a premium item's record to its definition, which is looked up by id and gives the highest
 * level and the statistic's value at the current one.
 */
#include "game/data/DataPremiumItem.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

// Leaves CurrentLevel as it was.
void DataPremiumItem::init(int premiumItemDefId, bool isEquipped) {
    PremiumItemDefId = premiumItemDefId;
    IsNew = IsEquipped = IsUnlocked = isEquipped;
}

const DefPremiumItem& DataPremiumItem::premiumItemDef() const {
    return Globals::GameData->getPremiumItemDef(PremiumItemDefId);
}

bool DataPremiumItem::soldOut() const {
    return CurrentLevel == premiumItemDef().MaxLevel;
}

double DataPremiumItem::currentStatValue() const {
    return premiumItemDef().getStatValue(CurrentLevel);
}

} // namespace runevale
