/*
 * Builds a device profile, deriving the picture directory and the status bar allowance from the
 * constructor's arguments. DirectoryName is made from ScaleFactorString, which must therefore stay
 * declared before it: a factor of 1.5 gives "1.5x/".
 */
#include "game/defs/DefDevice.h"

#include <fmt/format.h>

namespace runevale {

DefDevice::DefDevice(runevale::DeviceType deviceType, double scaleFactor, std::string friendlyName, int fullScreenSize,
                     int stageLargestValue, int stageSmallestValue, bool isTablet, bool isRetina,
                     bool ensureResolutionValuesEven)
    : DeviceType(deviceType), ScaleFactor(scaleFactor), ScaleFactorString(fmt::format("{}", scaleFactor)),
      DirectoryName(ScaleFactorString + "x/"), FriendlyName(std::move(friendlyName)), FullScreenSize(fullScreenSize),
      FullScreenTestSize(fullScreenSize - HEADER_INFO_HEIGHT_PIXELS), StageLargestValue(stageLargestValue),
      StageSmallestValue(stageSmallestValue), IsTablet(isTablet), IsRetina(isRetina) {
    if (ensureResolutionValuesEven) {
        // An odd size loses one point, so 667 becomes 666 and halves evenly. FullScreenSize and
        // FullScreenTestSize are left as given.
        StageLargestValue -= StageLargestValue % 2;
        StageSmallestValue -= StageSmallestValue % 2;
    }
}

bool DefDevice::isWideIphone() const {
    using enum runevale::DeviceType;
    return DeviceType == IPHONE_6 || DeviceType == IPHONE_6_PLUS || DeviceType == IPHONE_6_PLUS_2208_1242 ||
           DeviceType == IPHONE_X;
}

} // namespace runevale
