#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

/// The button that drinks one kind of potion.
class CmpBattleButtonConsumable : public Sprite {
public:
    void updateQuantity();
};

} // namespace runevale
