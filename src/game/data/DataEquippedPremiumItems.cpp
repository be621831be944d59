#include "game/data/DataEquippedPremiumItems.h"

#include "game/defs/DefPremiumItem.h"

namespace runevale {

void DataEquippedPremiumItems::equip(const DefPremiumItem& item) {
    if (item.PremiumItemType == PremiumItemTypeName::CHAR_WEAPON)
        EquippedCharacterWeapon = item.IdForType;
    else if (item.PremiumItemType == PremiumItemTypeName::GAME_TILESET)
        EquippedGameTiles = item.IdForType;
    else if (item.PremiumItemType == PremiumItemTypeName::MUSIC_TRACK)
        EquippedMusicTrack = item.IdForType;
    else if (item.PremiumItemType == PremiumItemTypeName::CHARACTER)
        EquippedCharacter = item.IdForType;
}

} // namespace runevale
