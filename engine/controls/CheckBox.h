#pragma once

#include "engine/controls/ToggleButton.h"

namespace engine {

/// A box to tick, followed by its label.
class CheckBox : public ToggleButton {
public:
    static constexpr std::string_view STYLE_NAME = "CheckBox";

    explicit CheckBox(std::string_view label = {}) : ToggleButton(STYLE_NAME) { Button::setLabel(label); }
};

} // namespace engine
