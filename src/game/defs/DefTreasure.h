#pragma once

#include "game/defs/DefBase.h"

#include <optional>

namespace runevale {

/// One reward that an opened chest can offer. Its value, text and effect need a running battle.
class DefTreasure : public DefBase {
public:
    static constexpr const char* GEMS = "TREASURE_GEMS";
    static constexpr const char* SHIELD = "TREASURE_SHIELD";
    static constexpr const char* DAMAGE_INCREASE = "TREASURE_DAMAGE_INCREASE";
    static constexpr const char* STEAL_HEALTH_BONUS = "TREASURE_STEAL_HEALTH_BONUS";
    static constexpr const char* HP_PERCENT = "TREASURE_HP_PERCENT";
    static constexpr const char* CONSUMABLE_HP_POTION = "TREASURE_CONSUMABLE_HP_POTION";
    static constexpr const char* CONSUMABLE_PURIFY_POTION = "TREASURE_CONSUMABLE_PURIFY_POTION";

    int DefId = 0;
    std::string RewardType;
    /// By kind: the lowest multiple of the average enemy's gems, the percent healed, or an effect's or potion's id.
    int BaseMinRewardValue = 0;
    int BaseMaxRewardValue = 0;
    int Rarity = 0;
    int WeightedChance = 0;

    static const FieldTable<DefTreasure>& fields();

    bool isPotion() const { return RewardType == CONSUMABLE_HP_POTION || RewardType == CONSUMABLE_PURIFY_POTION; }
    int rewardValue() const;
    std::string description() const;
    Texture* getIconTexture() const;
    void applyItem() const;

private:
    int gemValue(int difficulty) const;
    std::optional<int> statusEffectTurns() const;
};

} // namespace runevale
