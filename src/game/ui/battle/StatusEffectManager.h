#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class CmpStatusEffectIcon;

/// The column of icons of the hero's active status effects, which also times them.
class StatusEffectManager : public Sprite {
public:
    /// Switches the effect on, or renews it.
    void addStatusEffect(int statusEffectDefId, int numTurns);
    /// In display order.
    const std::vector<Ref<CmpStatusEffectIcon>>& activeStatusIcons() const;
};

} // namespace runevale
