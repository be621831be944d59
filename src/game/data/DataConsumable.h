#pragma once

#include "Common.h"

namespace runevale {

class DefConsumable;

/// One kind of potion: whether the shop offers it and how many the player carries.
struct DataConsumable {
    int ConsumableDefId = 0;
    bool IsUnlocked = false;
    bool IsNew = false;
    int NumOwned = 0;

    static const FieldTable<DataConsumable>& fields();

    void init(int consumableDefId);

    const DefConsumable& consumableDef() const;
    /// The player can carry no more.
    bool isSoldOut() const;
};

} // namespace runevale
