#pragma once

#include "Common.h"
#include "engine/controls/Screen.h"

namespace runevale {

/// The base of the menu screens. The navigator sets its properties before it is initialised.
class ScreenBase : public Screen {
public:
    bool ShowHeader = true;
    bool ShowScrollingBg = false;
    bool ShowGradientOverlay = false;
    /// A picture of the menu atlas; empty for none.
    std::string TitleTextureName;
};

} // namespace runevale
