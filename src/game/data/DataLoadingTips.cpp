/*
 * Takes the slot's next loading tip by way of the inherited order.
 */
#include "game/data/DataLoadingTips.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

std::string DataLoadingTips::getNextTip() {
    return takeNext(Globals::GameData->getLoadingTips());
}

} // namespace runevale
