#pragma once

#include "Common.h"

namespace runevale {

class DefSpell;

/// Whether one spell stands in the spell slot.
class DataSpell {
public:
    int SpellDefId = 0;
    bool IsEquipped = false;

    void init(int spellDefId, bool isEquipped);

    const DefSpell& spellDef() const;
};

} // namespace runevale
