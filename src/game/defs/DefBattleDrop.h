#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// Something that falls from an enemy or a gem sack. The id decides whether it is a potion, an effect or a coin.
class DefBattleDrop : public DefBase {
public:
    int DefId = 0;
    /// The potion's id, the effect's id or the coin's worth.
    int Data = 0;
    /// A fraction of 1, despite the name.
    double BaseSpawnChancePercent = 0;

    static const FieldTable<DefBattleDrop>& fields();

    std::vector<Ref<Texture>> getTextures() const;
    std::string getIdleAnimationName() const;
};

} // namespace runevale
