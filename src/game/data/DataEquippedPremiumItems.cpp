/*
 * Maps a premium item's type to the field that holds the equipped id for that type. Equipping and
 * testing both go through this one table, so they agree on which types can be equipped.
 */
#include "game/data/DataEquippedPremiumItems.h"

#include "game/defs/DefPremiumItem.h"

#include <array>
#include <string_view>
#include <utility>

namespace runevale {
namespace {

using Field = int DataEquippedPremiumItems::*;

// A new equippable type needs a row here, and the array's size raised to match.
constexpr std::array<std::pair<std::string_view, Field>, 4> FIELD_OF_TYPE = {{
    {PremiumItemTypeName::CHAR_WEAPON, &DataEquippedPremiumItems::EquippedCharacterWeapon},
    {PremiumItemTypeName::GAME_TILESET, &DataEquippedPremiumItems::EquippedGameTiles},
    {PremiumItemTypeName::MUSIC_TRACK, &DataEquippedPremiumItems::EquippedMusicTrack},
    {PremiumItemTypeName::CHARACTER, &DataEquippedPremiumItems::EquippedCharacter},
}};

/// None for a type that has no equipped item.
Field fieldOf(const DefPremiumItem& item) {
    for (const auto& [type, field] : FIELD_OF_TYPE)
        if (item.PremiumItemType == type)
            return field;
    return nullptr;
}

} // namespace

// An item whose type has no row changes nothing.
void DataEquippedPremiumItems::equip(const DefPremiumItem& item) {
    if (const Field field = fieldOf(item))
        this->*field = item.IdForType;
}

bool DataEquippedPremiumItems::isEquipped(const DefPremiumItem& item) const {
    const Field field = fieldOf(item);
    // The null test must come first, as reading through a null member pointer is undefined.
    return field && this->*field == item.IdForType;
}

} // namespace runevale
