#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

struct DataConsumable;

/// A potion, bought in the shop or found on the road, and drunk in battle.
class DefConsumable : public DefBase {
public:
    static constexpr int HEALTH_POTION_ID = 1;
    static constexpr int PURIFY_POTION_ID = 2;
    static constexpr const char* RESTORE_HP = "CONSUMABLE_RESTORE_HP";
    static constexpr const char* PURIFY_BOARD = "CONSUMABLE_PURIFY_BOARD";

    int DefId = 0;
    std::string EffectType;
    int EffectValue = 0;
    int InitialMaxCapacity = 0;
    int Cost = 0;
    int CostNoIap = 0;
    int CostExpert = 0;
    int ConsumableTier = 0;
    int DisplayOrder = 0;

    static const FieldTable<DefConsumable>& fields();

    /// 0 when the player can carry no more.
    int cost() const;
    int maxCapacity() const;
    DataConsumable& consumableData() const;
    void applyItem() const;

    std::string name() const;
    std::string description() const;
    Texture* getIconTexture() const;
    Texture* getIconTextureBattle() const;
    Texture* getDisabledIconTexture() const;

private:
    int effectAmount() const;
};

} // namespace runevale
