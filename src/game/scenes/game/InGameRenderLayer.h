#pragma once

namespace runevale {

/// The layers of the battle scene, from the bottom up.
enum class InGameRenderLayer : int {
    LAYER_LOCATION_BG = 0,
    LAYER_OBSTACLE = 1,
    LAYER_PLAYER = 2,
    LAYER_EFFECTS = 3,
    LAYER_TILE_BOARD_TOUCHABLE = 4,
    LAYER_CUSTOM_BOTTOM_BG = 5,
    LAYER_PAUSE_HELP_TOUCHABLE = 6,
    LAYER_TREASURE_MINIGAME = 7,
    LAYER_MERCHANT_TREASURE = 8,
    LAYER_TILE_BOARD = 9,
    LAYER_HUD = 10,
    NUM_LAYERS = 11,
};

} // namespace runevale
