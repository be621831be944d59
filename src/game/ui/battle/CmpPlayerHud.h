#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

/// The hero's strip of the HUD: hit points, gems, score, time and challenge.
class CmpPlayerHud : public Sprite {
public:
    void updatePlayerHp(double delta);
    /// The hero's gems have already changed by `delta`.
    void updateGemLabel(int delta);
    void recalculateDamagePreview();
    void updateDamagePreview();
};

} // namespace runevale
