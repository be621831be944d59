#pragma once

#include "framework/device/DeviceType.h"

#include <string>

namespace runevale {

/// A device profile: the stage in points, the pixels to a point, and the density of the pictures to load.
struct DefDevice {
    /// A screen may fall short of a profile by the height of its status bar.
    static constexpr int HEADER_INFO_HEIGHT_PIXELS = 20;

    DefDevice() = default;
    DefDevice(runevale::DeviceType deviceType, double scaleFactor, std::string friendlyName, int fullScreenSize,
              int stageLargestValue, int stageSmallestValue, bool isTablet, bool isRetina,
              bool ensureResolutionValuesEven = true);

    /// The iPhone 6, 6 Plus and X profiles, which are laid out like Android devices.
    bool isWideIphone() const;

    runevale::DeviceType DeviceType = runevale::DeviceType::IPHONE;
    double ScaleFactor = 1;
    std::string ScaleFactorString = "1";
    std::string DirectoryName = "1x/";
    std::string FriendlyName;
    int FullScreenSize = 0;
    int FullScreenTestSize = 0;
    int StageLargestValue = 0;
    int StageSmallestValue = 0;
    bool IsTablet = false;
    bool IsRetina = false;
};

} // namespace runevale
