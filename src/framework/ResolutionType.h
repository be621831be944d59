#pragma once

namespace runevale {

/// The desktop window modes. The values are stored in the save.
enum class ResolutionType : int {
    WINDOWED_SMALL = 0,
    WINDOWED_MEDIUM = 1,
    WINDOWED_LARGE = 2,
    FULLSCREEN = 3,
    NUM_TYPES = 4,
};

} // namespace runevale
