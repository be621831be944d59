#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

class DefTreasure;

/// A kind of treasure chest, which decides what is on offer once it is open.
class DefTreasureChest : public DefBase {
public:
    int DefId = 0;
    int NumTreasures = 0;
    int MinTreasureRarity = 0;
    int MaxTreasureRarity = 0;

    static const FieldTable<DefTreasureChest>& fields();

    /// A fresh random draw, with no two treasures of one kind.
    DefList<DefTreasure> getTreasures() const;
    bool offersRarityOf(const DefTreasure& treasure) const;

    std::string getIdleAnimationName() const;
    std::string getOpenAnimationName() const;
    std::string getDeathAnimationName() const;
    std::vector<Ref<Texture>> getIdleTextures() const;
    std::vector<Ref<Texture>> getOpenTextures() const;
    std::vector<Ref<Texture>> getDeathTextures() const;

private:
    DefList<DefTreasure> drawOneOfEachKind() const;
};

} // namespace runevale
