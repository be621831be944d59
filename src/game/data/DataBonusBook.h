#pragma once

#include "Common.h"

namespace runevale {

class DefBonusBook;

/// What the player has done with one bonus book.
struct DataBonusBook {
    static constexpr int NOT_OWNED = -1;

    int BonusBookDefId = 0;
    bool IsUnlocked = false;
    bool IsNew = false;
    bool IsEquipped = false;
    int Level = NOT_OWNED;
    /// Experience toward the next level.
    int Xp = 0;

    static const FieldTable<DataBonusBook>& fields();

    void init(int bonusBookDefId, bool isUnlocked, bool isEquipped);

    const DefBonusBook& bonusBookDef() const;
    bool owned() const { return Level > NOT_OWNED; }
    bool soldOut() const;
};

} // namespace runevale
