#pragma once

#include <string>

namespace engine {

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };

/// "default", "upsideDown", "rotatedLeft" or "rotatedRight".
const char* nameOf(Orientation orientation);

/// What the runtime knows of the machine it runs on, or of the one it stands in for.
struct DeviceFacts {
    std::string manufacturer;
    std::string os;
    /// The full-screen size in pixels.
    int screenWidth = 0;
    int screenHeight = 0;
    double dotsPerInch = 160;
    Orientation orientation = Orientation::RotatedRight;
    bool isDebugger = false;
    /// The mouse acts as a finger, so it does not hover.
    bool mouseIsFinger = false;

    /// True when the screen's shorter side is at least three and a half inches.
    bool isTablet() const;
};

} // namespace engine
