#pragma once

#include "Common.h"

namespace runevale {

class DefPremiumItem;

/// The equipped premium item of each type, by its `IdForType`.
struct DataEquippedPremiumItems {
    int EquippedCharacterWeapon = 0;
    int EquippedGameTiles = 0;
    int EquippedMusicTrack = 0;
    int EquippedCharacter = 0;

    static const FieldTable<DataEquippedPremiumItems>& fields();

    /// Makes the item the equipped one of its type.
    void equip(const DefPremiumItem& item);
    bool isEquipped(const DefPremiumItem& item) const;
};

} // namespace runevale
