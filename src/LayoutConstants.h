#pragma once

namespace runevale {

/// The sizes, places and speeds that screens are laid out from, in points and points a second.
/// The variables depend on the device and are set by `Init`; only the walking speed changes after that.
class LayoutConstants {
public:
    static constexpr int TILES_WIDE = 5;
    static constexpr int TILES_HIGH = 3;
    static constexpr int LOCATION_TOP_BG_Y = 0;
    static constexpr int WORD_BEING_SPELLED_START_X = 250;
    static constexpr int WORD_BEING_SPELLED_MIDDLE_Y = LOCATION_TOP_BG_Y + 75;
    static constexpr int STANDARD_BUTTON_WIDTH = 90;
    static constexpr int STANDARD_BUTTON_HEIGHT = 40;
    static constexpr int RENDERER_HEIGHT_ACHIEVEMENT = 90;
    static constexpr int RENDERER_HEIGHT_SUPPORTER = 120;
    static constexpr int DEFAULT_DIALOG_HEIGHT = 120;
    static constexpr int QUEST_HEIGHT = 45;
    static constexpr int TREASURE_ITEM_HEIGHT = 38;
    static constexpr int PROGRESS_BAR_WIDTH = 176;
    static constexpr int PROGRESS_BAR_HEIGHT = 20;
    static constexpr int INITIAL_PLAYER_WALK_VELOCITY = 225;
    static constexpr int PLAYER_WALK_VELOCITY_STOP_RUNNING = 65;
    static constexpr int NORMAL_PLAYER_WALK_VELOCITY = 125;

    /// The height of the strip in which the hero walks; it may have a fraction.
    static inline double LOCATION_TOP_BG_HEIGHT = 0;
    static inline int GAP_BETWEEN_OBSTACLES = 0;
    /// The scale of popups, dialogs and panels in the desktop and browser editions; 1 in the others.
    static inline double DESKTOP_SCALE = 1;
    static inline int PLAYER_START_X = 0;
    static inline int OBSTACLE_PLAYER_ENGAGE_X = 0;
    static inline int TILEBOARD_WIDTH = 0;
    static inline int TILE_SIZE = 0;
    static inline int TILE_GAP_Y = 0;
    static inline int RENDERER_WIDTH = 0;
    static inline int QUEST_WIDTH = 0;
    static inline int TREASURE_ITEM_WIDTH = 0;
    static inline int PLAYER_WALK_VELOCITY = INITIAL_PLAYER_WALK_VELOCITY;

    /// Sets every variable from the platform, the device profile and the stage size in `Constants`.
    static void Init();
};

} // namespace runevale
