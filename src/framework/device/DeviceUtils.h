#pragma once

#include <string>

namespace runevale {

/// Names the device for analytics.
struct DeviceUtils {
    /// The model on iOS, the screen's size on Android, and "UNKNOWN" elsewhere.
    static std::string getDevice();
};

} // namespace runevale
