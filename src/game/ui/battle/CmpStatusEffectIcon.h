#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class DefStatusEffect;

/// One active status effect, with the time or the turns that it has left.
class CmpStatusEffectIcon : public Sprite {
public:
    static constexpr int MAX_TURNS = 9;

    const DefStatusEffect& statusEffectDef() const;
    /// The turns left.
    int currentValue() const;
};

} // namespace runevale
