#include "game/data/DataEquippedPremiumItems.h"

#include "game/defs/DefPremiumItem.h"


namespace runevale {

void DataEquippedPremiumItems::equip(const DefPremiumItem& item) {
    if (item.PremiumItemType == PremiumItemType::CHAR_WEAPON)
        EquippedCharacterWeapon = item.IdForType;
    else if (item.PremiumItemType == PremiumItemType::GAME_TILESET)
        EquippedGameTiles = item.IdForType;
    else if (item.PremiumItemType == PremiumItemType::MUSIC_TRACK)
        EquippedMusicTrack = item.IdForType;
    else if (item.PremiumItemType == PremiumItemType::CHARACTER)
        EquippedCharacter = item.IdForType;
}

} // namespace runevale
