#pragma once

namespace runevale {

/// The scenes that the root object switches between.
enum class SceneType : int {
    NONE = -1,
    LOAD_ASSETS = 0,
    MAIN_MENU = 1,
    GAME = 2,
};

} // namespace runevale
