#pragma once

#include "Common.h"

namespace runevale {

class DefSpecial;

/// What the player has done with one special item of the shop.
struct DataSpecial {
    int SpecialDefId = 0;
    bool IsUnlocked = false;
    bool IsNew = false;
    bool IsPurchased = false;

    static const FieldTable<DataSpecial>& fields();

    void init(int specialDefId);

    const DefSpecial& specialDef() const;
};

} // namespace runevale
