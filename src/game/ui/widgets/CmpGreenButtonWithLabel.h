#pragma once

#include "game/ui/widgets/CmpMenuButton.h"

namespace runevale {

/// The highlighted button of a screen's main action.
class CmpGreenButtonWithLabel : public CmpMenuButton {
public:
    CmpGreenButtonWithLabel(std::string_view text, ClickCallback onClickCB, int customWidth = 65, int customHeight = 40,
                            std::string_view soundName = "button_click")
        : CmpMenuButton("ButtonBuy", std::move(onClickCB), customWidth, customHeight) {
        setLabel(text);
        SoundName = soundName;
    }
};

} // namespace runevale
