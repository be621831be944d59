#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// A one-time purchase that switches on the feature that its id stands for.
class DefSpecial : public DefBase {
public:
    int DefId = 0;
    int Cost = 0;
    int CostNoIap = 0;
    int SpecialTier = 0;
    int DisplayOrder = 0;

    static const FieldTable<DefSpecial>& fields();

    int cost() const { return CostNoIap; }
    std::string getName() const;
    std::string getDescription() const;
    Texture* getIconTexture() const;
};

} // namespace runevale
