/*
 * Draws the next treasure word through the inherited shuffled order and converts its case.
 */
#include "game/data/DataTreasureWord.h"

#include "Globals.h"
#include "engine/data/Text.h"
#include "framework/DefDataManager.h"

namespace runevale {

std::string DataTreasureWord::getNextWord() {
    return toUpper(takeNext(Globals::GameData->getTreasureWords()));
}

} // namespace runevale
