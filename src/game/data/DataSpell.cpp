/*
 * Resets a spell's record to a given id and equipped state, and finds its definition by that id.
 */
#include "game/data/DataSpell.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

void DataSpell::init(int spellDefId, bool isEquipped) {
    *this = {.SpellDefId = spellDefId, .IsEquipped = isEquipped};
}

const DefSpell& DataSpell::spellDef() const {
    return Globals::GameData->getSpellDef(SpellDefId);
}

} // namespace runevale
