#pragma once

#include "game/defs/DefBase.h"
#include "game/location/MerchantItemType.h"

namespace runevale {

/// Something the travelling merchant sells for the gems of this battle. The id decides what it does.
class DefMerchantItem : public DefBase {
public:
    int DefId = 0;
    /// By item: the percent healed, an effect's or potion's id, or what a statistic gains.
    int StatValue = 0;
    double BaseCost = 0;
    double RepeatPurchaseMultiplier = 0;

    static const FieldTable<DefMerchantItem>& fields();

    MerchantItemType type() const { return static_cast<MerchantItemType>(DefId); }
    int cost() const;
    bool isSoldOut() const;
    /// Paying and counting the purchase are the caller's business, and come afterwards.
    void applyItem() const;

    std::string name() const;
    std::string description() const;
    Texture* getIconTexture() const;
};

} // namespace runevale
