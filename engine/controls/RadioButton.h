#pragma once

#include "engine/controls/ToggleButton.h"

namespace engine {

/// One choice of a `ToggleGroup`, followed by its label.
class RadioButton : public ToggleButton {
public:
    static constexpr std::string_view STYLE_NAME = "RadioButton";

    explicit RadioButton(std::string_view label = {}) : ToggleButton(STYLE_NAME) { Button::setLabel(label); }
};

} // namespace engine
