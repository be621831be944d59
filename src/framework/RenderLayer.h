#pragma once

namespace runevale {

/// The layers of the root object, from the bottom up.
enum class RenderLayer : int {
    SCENE = 0,
    POPUPS = 1,
    DIALOGS = 2,
    LOADING = 3,
    NOTIFICATIONS = 4,
    NUM_LAYERS = 5,
};

} // namespace runevale
