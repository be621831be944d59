/*
 * Starts a potion's record as locked with none owned, and compares the number carried with the
 * capacity that its definition gives.
 */
#include "game/data/DataConsumable.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

void DataConsumable::init(int consumableDefId) {
    *this = {.ConsumableDefId = consumableDefId};
}

const DefConsumable& DataConsumable::consumableDef() const {
    return Globals::GameData->getConsumableDef(ConsumableDefId);
}

bool DataConsumable::isSoldOut() const {
    return NumOwned >= consumableDef().maxCapacity();
}

} // namespace runevale
