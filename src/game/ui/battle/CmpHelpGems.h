#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// Explains gems, and shows what each kind is worth.
class CmpHelpGems : public Control {
public:
    CmpHelpGems();
};

} // namespace runevale
