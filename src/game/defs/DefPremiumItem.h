#pragma once

#include "game/GameStatType.h"
#include "game/PremiumItemTypeName.h"
#include "game/defs/DefBase.h"

#include <optional>

namespace runevale {

struct DataPremiumItem;

/// A character, weapon, tile set or music track, unlocked by play and then equipped.
class DefPremiumItem : public DefBase {
public:
    int DefId = 0;
    /// One of PremiumItemTypeName.
    std::string PremiumItemType;
    bool IsDefault = false;
    /// The id within its kind, which is what a slot stores as equipped.
    int IdForType = 0;
    std::string GameStatForUnlock;
    int GameStatRequiredValue = 0;
    std::string GameStatForUnlockNoIap;
    int GameStatRequiredValueNoIap = 0;
    /// For a weapon, the name of the field of Player that it raises, or NO_TEXT.
    std::string CharacterStat;
    double CharacterStatValue0 = 0;
    double CharacterStatValue1 = 0;
    double CharacterStatValue2 = 0;
    double CharacterStatValue3 = 0;
    double CharacterStatValue4 = 0;
    double CharacterStatValue5 = 0;
    int UpgradeCost1 = 0;
    int UpgradeCost2 = 0;
    int UpgradeCost3 = 0;
    int UpgradeCost4 = 0;
    int UpgradeCost5 = 0;
    int UpgradeCost1NoIap = 0;
    int UpgradeCost2NoIap = 0;
    int UpgradeCost3NoIap = 0;
    int UpgradeCost4NoIap = 0;
    int UpgradeCost5NoIap = 0;
    int MaxLevel = 0;
    /// For a weapon, the `IdForType` of the character that brings it along, or 0.
    int BelongsToCharacterDefId = 0;

    static const FieldTable<DefPremiumItem>& fields();

    /// Run once, as the game data loads.
    void setGameStat();

    std::optional<GameStatType> gameStatForUnlock() const { return mGameStatForUnlock; }
    const std::string& gameStatForUnlockString() const { return GameStatForUnlockNoIap; }
    int gameStatRequiredValue() const { return GameStatRequiredValueNoIap; }

    /// What a weapon adds at level 0 to 5.
    double getStatValue(int level) const;
    double getCharacterStatValue(int level) const { return getStatValue(level); }
    /// The price of raising a weapon from level 0 to 4 to the next.
    int cost(int curLevel) const;
    DataPremiumItem& premiumItemData() const;

    std::string getName() const;
    std::string getDescription() const;
    std::string getUpgradeDescription(int currentLevel) const;
    std::string unlockDescription() const;
    Texture* getIconTexture() const;

private:
    bool isRealWeapon() const;

    std::optional<GameStatType> mGameStatForUnlock;
};

} // namespace runevale
