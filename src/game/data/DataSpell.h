#pragma once

#include "Common.h"

namespace runevale {

class DefSpell;

/// Whether one spell stands in the spell slot.
struct DataSpell {
    int SpellDefId = 0;
    bool IsEquipped = false;

    static const FieldTable<DataSpell>& fields();

    void init(int spellDefId, bool isEquipped);

    const DefSpell& spellDef() const;
};

} // namespace runevale
