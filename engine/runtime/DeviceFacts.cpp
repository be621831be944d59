/*
 * Names screen orientations and tells tablets by their size.
 */
#include "engine/runtime/DeviceFacts.h"

#include <algorithm>
#include <array>

namespace engine {

const char* nameOf(Orientation orientation) {
    constexpr std::array NAMES{"default", "upsideDown", "rotatedLeft", "rotatedRight"};
    return NAMES.at(static_cast<std::size_t>(orientation));
}

bool DeviceFacts::isTablet() const {
    constexpr double MIN_TABLET_INCHES = 3.5;
    // 1080 by 1920 pixels at 320 dots per inch give 3.375 inches, so no tablet.
    return std::min(screenWidth, screenHeight) / dotsPerInch >= MIN_TABLET_INCHES;
}

} // namespace engine
