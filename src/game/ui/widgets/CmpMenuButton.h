#pragma once

#include "Common.h"
#include "engine/controls/Button.h"

namespace runevale {

/// The base of the menus' buttons: a fixed size, and one callback that can be switched off while an outside view is
/// open.
class CmpMenuButton : public Button {
public:
    using ClickCallback = Callback<void(Event&)>;

    void addClickHandler();
    void removeClickHandler();

protected:
    CmpMenuButton(std::string_view styleName, ClickCallback onClickCB, int width, int height);

private:
    void clickCB(Event& event) { mOnClickCB(event); }

    ClickCallback mOnClickCB;
};

} // namespace runevale
