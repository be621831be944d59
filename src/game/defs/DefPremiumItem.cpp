/*
 * Answers what a premium item costs, what it adds and how it is unlocked. The unlock statistic,
 * its required value and the upgrade prices come from the NoIap columns; the plain ones are loaded
 * but not read here. Unlock state and current level live in the active save, reached through
 * premiumItemData().
 */
#include "game/defs/DefPremiumItem.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "game/data/GameSave.h"

namespace runevale {

RECORD_FIELDS(DefPremiumItem, DefId, PremiumItemType, IsDefault, IdForType, GameStatForUnlock, GameStatRequiredValue,
              GameStatForUnlockNoIap, GameStatRequiredValueNoIap, CharacterStat, CharacterStatValue0,
              CharacterStatValue1, CharacterStatValue2, CharacterStatValue3, CharacterStatValue4, CharacterStatValue5,
              UpgradeCost1, UpgradeCost2, UpgradeCost3, UpgradeCost4, UpgradeCost5, UpgradeCost1NoIap,
              UpgradeCost2NoIap, UpgradeCost3NoIap, UpgradeCost4NoIap, UpgradeCost5NoIap, MaxLevel,
              BelongsToCharacterDefId)

void DefPremiumItem::setGameStat() {
    // A name that matches no statistic leaves this empty, so callers must check before using it.
    mGameStatForUnlock = gameStatFromName(GameStatForUnlockNoIap);
}

double DefPremiumItem::getStatValue(int level) const {
    return numberedColumn("CharacterStatValue", level, 0,
                          {CharacterStatValue0, CharacterStatValue1, CharacterStatValue2, CharacterStatValue3,
                           CharacterStatValue4, CharacterStatValue5});
}

// Column n holds the price of reaching level n, hence the added 1: level 0 pays UpgradeCost1NoIap
// and level 4 pays UpgradeCost5NoIap.
int DefPremiumItem::cost(int curLevel) const {
    return numberedColumn(
        "UpgradeCostNoIap", wrappingAdd(curLevel, 1), 1,
        {UpgradeCost1NoIap, UpgradeCost2NoIap, UpgradeCost3NoIap, UpgradeCost4NoIap, UpgradeCost5NoIap});
}

// Refers into the active save, so writing through it changes that slot.
DataPremiumItem& DefPremiumItem::premiumItemData() const {
    return activeSave().PremiumItemData.at(DefId);
}

// Id 0 is the shop's free-gems entry, which has no state in the slot.
bool DefPremiumItem::isRealWeapon() const {
    return PremiumItemType == PremiumItemTypeName::CHAR_WEAPON && DefId != 0;
}

std::string DefPremiumItem::getName() const {
    return text("premium_item_name_", DefId);
}

std::string DefPremiumItem::getDescription() const {
    const std::string result = text("premium_item_desc_", DefId);
    // Only real weapons touch the save here; other items return their text as it stands.
    return isRealWeapon() ? fillPlaceholders(result, {{"[value]", premiumItemData().currentStatValue()}}) : result;
}

std::string DefPremiumItem::getUpgradeDescription(int currentLevel) const {
    const std::string result = text("premium_item_upgrade_desc_", DefId);
    // Shows the value after the upgrade: at level 2 that is CharacterStatValue3.
    return isRealWeapon() ? fillPlaceholders(result, {{"[next]", getStatValue(currentLevel + 1)}}) : result;
}

std::string DefPremiumItem::unlockDescription() const {
    const std::string condition = text("premium_item_unlock_condition_no_iap_", DefId);
    // An item that comes with a character names that character while it is locked. Items without
    // one, and unlocked ones, show the required statistic value. Testing the character id first
    // avoids a save lookup for items that have none.
    if (BelongsToCharacterDefId == 0 || premiumItemData().IsUnlocked)
        return fillPlaceholders(condition, {{"[value]", gameStatRequiredValue()}});
    // The lookup goes by IdForType, not DefId.
    const DefPremiumItem& character = Globals::GameData->getPremiumItemDefCharacterByIdForType(BelongsToCharacterDefId);
    return fillPlaceholders(condition, {{"[char]", character.getName()}});
}

Texture* DefPremiumItem::getIconTexture() const {
    return themeTexture("premium_item_", DefId);
}

} // namespace runevale
