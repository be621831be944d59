#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// One book slot on the character sheet, under the name of what it holds. It takes no touches.
class CmpCharacterDetailsBook : public Control {
public:
    static constexpr int BOX_WIDTH = 92;
    static constexpr int BOX_HEIGHT = 70;

    explicit CmpCharacterDetailsBook(int slotIndex);
};

} // namespace runevale
