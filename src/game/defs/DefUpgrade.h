#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

struct DataUpgrade;

/// A shop upgrade that raises one of the hero's statistics a little with each purchase.
class DefUpgrade : public DefBase {
public:
    int DefId = 0;
    /// The name of a field of Player.
    std::string CharacterStat;
    int NumAvailable = 0;
    int NumAvailableExpert = 0;
    int UpgradeTier = 0;
    int PriceTier = 0;
    int PriceTierExpert = 0;
    double StatValue1 = 0;
    double StatValue2 = 0;
    double StatValue3 = 0;
    double StatValue4 = 0;
    double StatValue5 = 0;
    double StatValue6 = 0;
    double StatValue7 = 0;
    double StatValue8 = 0;
    double StatValue9 = 0;
    double StatValue10 = 0;
    double StatValue11 = 0;
    double StatValue12 = 0;

    static const FieldTable<DefUpgrade>& fields();

    /// The price of the purchase that follows `numPurchased` others.
    int cost(int numPurchased) const;
    int numAvailable() const;
    /// What purchase 1 to 12 adds.
    double getStatValue(int level) const;
    DataUpgrade& upgradeData() const;

    std::string getName() const;
    std::string effectDescription() const;
    Texture* getIconTexture() const;
};

} // namespace runevale
