#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace runevale {

/// The desktop window modes. The values are stored in the save.
enum class ResolutionType : int {
    WINDOWED_SMALL = 0,
    WINDOWED_MEDIUM = 1,
    WINDOWED_LARGE = 2,
    FULLSCREEN = 3,
    NUM_TYPES = 4,
};

/// The size of the window in each windowed mode.
inline constexpr std::array<engine::Size, 3> WINDOW_SIZES{{{854, 480}, {1280, 720}, {1920, 1080}}};

} // namespace runevale
