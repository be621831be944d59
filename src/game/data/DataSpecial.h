#pragma once

#include "Common.h"

namespace runevale {

class DefSpecial;

/// What the player has done with one special item of the shop.
class DataSpecial {
public:
    int SpecialDefId = 0;
    bool IsUnlocked = false;
    bool IsNew = false;
    bool IsPurchased = false;

    void init(int specialDefId);

    const DefSpecial& specialDef() const;
};

} // namespace runevale
