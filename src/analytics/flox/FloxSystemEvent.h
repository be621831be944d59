#pragma once

namespace runevale {

/// The names of the events about the device.
struct FloxSystemEvent {
    static constexpr const char* STARTUP_TIME_MS = "StartupTimeMS";
    static constexpr const char* DEVICE_TYPE = "DeviceType";
    static constexpr const char* FULLSCREEN_RESOLUTION = "FullscreenResolution";
    static constexpr const char* OPERATING_SYSTEM = "OperatingSystem";
};

} // namespace runevale
