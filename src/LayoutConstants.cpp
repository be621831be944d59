/*
 * Sorts the device into a class with its own metrics, then derives the layout variables from that
 * class and the stage width. Init() reads the platform, device profile and stage size from
 * Constants, so those must be set first.
 */
#include "LayoutConstants.h"

#include "Constants.h"

#include <algorithm>

namespace runevale {
namespace {

constexpr double FULL_STRIP_HEIGHT = 214;
constexpr double SHORT_STRIP_HEIGHT = 150;
constexpr int FIXED_OBSTACLE_GAP = 200;
constexpr int ENGAGE_DISTANCE = 90;
constexpr int FULL_BOARD_WIDTH = 260;
constexpr int FULL_TILE_SIZE = 50;
constexpr int LIST_SIDE_GAP = 10;
constexpr int QUEST_SIDE_GAP = 50;
constexpr int MAX_QUEST_WIDTH = 380;
constexpr int MAX_TREASURE_ITEM_WIDTH = 336;

/// The metrics in which the classes of device differ.
struct DeviceClass {
    // Has no default, so each class has to choose it.
    double stripHeight;
    int obstacleGap = FIXED_OBSTACLE_GAP;
    double scale = 1;
    int playerStartX = 80;
    int tileGapY = 5;
};

DeviceClass classifyDevice(int width, int height) {
    if (Constants::isDesktopOrWeb())
        return {.stripHeight = FULL_STRIP_HEIGHT,
                .obstacleGap = static_cast<int>(0.35 * width),
                .scale = 0.8,
                .playerStartX = 180,
                .tileGapY = 3};

    if (Constants::PLATFORM_TYPE == PlatformType::ANDROID || Constants::DEVICE_DEF.isWideIphone()) {
        // The full strip of 214 may take at most 0.6 of the height. A height of 320 allows 192, so
        // the strip is 150; a height of 400 gives 200, and 480 gives the full 214.
        const bool crowdsTheBoard = FULL_STRIP_HEIGHT > 0.6 * height;
        return {.stripHeight = crowdsTheBoard ? SHORT_STRIP_HEIGHT : std::min(FULL_STRIP_HEIGHT, 0.5 * height),
                .obstacleGap = static_cast<int>(0.45 * width)};
    }
    return {.stripHeight = Constants::DEVICE_DEF.IsTablet ? FULL_STRIP_HEIGHT : SHORT_STRIP_HEIGHT};
}

} // namespace

void LayoutConstants::Init() {
    const int width = Constants::STAGE_WIDTH;
    const DeviceClass device = classifyDevice(width, Constants::STAGE_HEIGHT);

    LOCATION_TOP_BG_HEIGHT = device.stripHeight;
    GAP_BETWEEN_OBSTACLES = device.obstacleGap;
    DESKTOP_SCALE = device.scale;
    PLAYER_START_X = device.playerStartX;
    // Reads the start just assigned above: 180 + 90 = 270 on the desktop.
    OBSTACLE_PLAYER_ENGAGE_X = PLAYER_START_X + ENGAGE_DISTANCE;
    // At the desktop scale of 0.8 the board is 208 wide and a tile 40.
    TILEBOARD_WIDTH = static_cast<int>(FULL_BOARD_WIDTH * device.scale);
    TILE_SIZE = static_cast<int>(FULL_TILE_SIZE * device.scale);
    TILE_GAP_Y = device.tileGapY;

    RENDERER_WIDTH = width - 2 * LIST_SIDE_GAP;
    // A width of 320 gives 220, while 640 would give 540 and is capped at 380.
    QUEST_WIDTH = std::min(width - 2 * QUEST_SIDE_GAP, MAX_QUEST_WIDTH);
    TREASURE_ITEM_WIDTH = std::min(static_cast<int>(0.7 * width), MAX_TREASURE_ITEM_WIDTH);
    PLAYER_WALK_VELOCITY = INITIAL_PLAYER_WALK_VELOCITY;
}

} // namespace runevale
