/*
 * Resets a special's record so that everything but its id is false, and finds its definition by
 * that id.
 */
#include "game/data/DataSpecial.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

void DataSpecial::init(int specialDefId) {
    *this = {.SpecialDefId = specialDefId};
}

const DefSpecial& DataSpecial::specialDef() const {
    return Globals::GameData->getSpecialDef(SpecialDefId);
}

} // namespace runevale
