#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

struct DataBonusBook;

/// A book that raises one of the hero's statistics while it is equipped, the more the higher its level.
class DefBonusBook : public DefBase {
public:
    static constexpr int MAX_LEVEL = 5;

    int DefId = 0;
    /// The name of a field of Player.
    std::string CharacterStat1;
    double Stat1Level0Value = 0;
    double Stat1Level1Value = 0;
    double Stat1Level2Value = 0;
    double Stat1Level3Value = 0;
    double Stat1Level4Value = 0;
    double Stat1Level5Value = 0;
    int UnlockCost = 0;
    int UnlockCostNoIap = 0;
    int DisplayOrder = 0;
    int BookTier = 0;

    static const FieldTable<DefBonusBook>& fields();

    /// Level 0 is the book itself; the experience gathered toward a later level lowers its price.
    int getCost(int level) const;
    double getStat1Value(int level) const;
    int maxLevel() const { return MAX_LEVEL; }
    DataBonusBook& bookData() const;

    std::string getName() const;
    std::string getDescription(int level) const;
    std::string getUpgradeDescription(int currentLevel) const;
    Texture* getIconTexture() const;
    Texture* getBgTexture() const;
};

} // namespace runevale
