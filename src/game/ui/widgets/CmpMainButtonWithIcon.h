#pragma once

#include "game/ui/Pictures.h"
#include "game/ui/widgets/CmpMenuButton.h"

namespace runevale {

/// A menu button that shows a picture of the theme, and goes by that picture's name.
class CmpMainButtonWithIcon : public CmpMenuButton {
public:
    CmpMainButtonWithIcon(std::string_view iconName, ClickCallback onClickCB, int customWidth = 40,
                          int customHeight = 40, std::string_view soundName = "button_click")
        : CmpMenuButton({}, std::move(onClickCB), customWidth, customHeight) {
        setName(std::string(iconName));
        setIcon(themePicture(iconName));
        SoundName = soundName;
    }
};

} // namespace runevale
