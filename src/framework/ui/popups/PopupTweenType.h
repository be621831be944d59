#pragma once

namespace runevale {

/// How a popup or a dialog comes onto the screen.
enum class PopupTweenType : int {
    NONE = 0,
    SLIDE_RIGHT_TO_LEFT = 1,
    SLIDE_LEFT_TO_RIGHT = 2,
    GROW = 3,
};

} // namespace runevale
