#pragma once

#include "game/ui/widgets/CmpMenuButton.h"

namespace runevale {

/// The menus' ordinary button, with a centred text.
class CmpMainButtonWithLabel : public CmpMenuButton {
public:
    CmpMainButtonWithLabel(std::string_view text, ClickCallback onClickCB, int customWidth = 65, int customHeight = 40)
        : CmpMenuButton({}, std::move(onClickCB), customWidth, customHeight) {
        setLabel(text);
    }

    /// Lays the button out now, for when no further frame will.
    void forceDraw() { validate(); }
};

} // namespace runevale
