#pragma once

#include "framework/enums/PlatformType.h"
#include "game/defs/DefDevice.h"

#include <optional>
#include <string_view>

namespace runevale {

/// Works out from what the device reports which platform it is and which profile suits its screen.
struct DeviceProfiles {
    /// UNKNOWN for a maker that is not recognised.
    static PlatformType detectPlatform(std::string_view lowerCaseManufacturer);
    static const char* platformName(PlatformType platform);

    /// The largest fixed profile that the screen's longer side, in pixels, reaches; none for a tiny screen.
    static std::optional<DefDevice> chooseFixed(int longerSide);
    /// Android screens come in too many shapes for a table: the stage is the screen at a density that suits it.
    static DefDevice computeAndroid(int longerSide, int shorterSide, bool isTablet);
};

} // namespace runevale
