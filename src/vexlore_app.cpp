/*
 * Turns the maker and screen size that a device reports into the layout profile the game runs with
 * and the rectangle it draws in. chooseDevice does this for the running device and records the
 * platform in Constants; foreseeDevice and foreseeWindow answer from facts handed to them. Both
 * paths sort the two sides first, so it makes no difference which way round the screen is
 * reported. viewport reads Constants::DEVICE_DEF, which has to hold the chosen profile by then.
 */
#include "vexlore_app.h"

#include "Constants.h"
#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "engine/runtime/Runtime.h"
#include "framework/device/DeviceProfiles.h"

#include <fmt/format.h>

namespace runevale {
namespace {

// Screens reported as 1080 x 1920 and as 1920 x 1080 both give 1920 here and 1080 below.
int longerSide(const DeviceFacts& facts) {
    return std::max(facts.screenWidth, facts.screenHeight);
}

int shorterSide(const DeviceFacts& facts) {
    return std::min(facts.screenWidth, facts.screenHeight);
}

// Throws rather than hand UNKNOWN on to the switch in chooseDevice. Lowercasing keeps the match
// independent of the capitals in the reported name.
PlatformType detectPlatform(const DeviceFacts& facts) {
    const std::string manufacturer = toLower(facts.manufacturer);
    Utils::logInfo("Manufacturer: " + manufacturer);
    const PlatformType platform = DeviceProfiles::detectPlatform(manufacturer);
    if (platform == PlatformType::UNKNOWN)
        throw Error(fmt::format(
            "ERROR: manufacturer type of {} reported, but I don't know how to handle that...is this a new platform?",
            manufacturer));
    return platform;
}

DefDevice chooseFromTable(const DeviceFacts& facts) {
    const std::optional<DefDevice> device = DeviceProfiles::chooseFixed(longerSide(facts));
    if (!device)
        Utils::logError(
            fmt::format("Detected an unknown iOS device with a resolution of [{}x{}] - add code to handle this",
                        facts.screenWidth, facts.screenHeight));
    Utils::logInfo("Based on resolution, detected device is: " + device->FriendlyName);
    return *device;
}

DefDevice computeForAndroid(const DeviceFacts& facts) {
    DefDevice device = DeviceProfiles::computeAndroid(longerSide(facts), shorterSide(facts), facts.isTablet());
    if (!device.IsRetina)
        Constants::HIDE_THINGS_BEHIND_SHOP_POPUPS = true;
    // A factor of 2 equals its truncated self and leaves the flag alone; 1.5 truncates to 1,
    // differs, and turns smoothing on.
    if (device.ScaleFactor != std::trunc(device.ScaleFactor))
        Constants::ALWAYS_BILINEAR_TEXTURE_SMOOTHING = true;
    return device;
}

} // namespace

DefDevice vexlore_app::chooseDevice() {
    const DeviceFacts& facts = runtime().device();
    Constants::PLATFORM_TYPE = detectPlatform(facts);
    switch (Constants::PLATFORM_TYPE) {
    case PlatformType::IOS:
    case PlatformType::DESKTOP: return chooseFromTable(facts);
    case PlatformType::ANDROID: return computeForAndroid(facts);
    default:
        Utils::logError(fmt::format("No case for handling device selection on [{}]",
                                    DeviceProfiles::platformName(Constants::PLATFORM_TYPE)));
    }
}

// Picks as chooseDevice does, but gives nullopt for an unknown maker where that throws, hands on
// the empty result for a size outside the table, and leaves the flags of computeForAndroid unset.
std::optional<DefDevice> vexlore_app::foreseeDevice(Storage& /*storage*/,
                                                    const std::optional<DeviceFacts>& facts) const {
    if (!facts)
        return std::nullopt;
    switch (DeviceProfiles::detectPlatform(toLower(facts->manufacturer))) {
    case PlatformType::IOS:
    case PlatformType::DESKTOP: return DeviceProfiles::chooseFixed(longerSide(*facts));
    case PlatformType::ANDROID:
        return DeviceProfiles::computeAndroid(longerSide(*facts), shorterSide(*facts), facts->isTablet());
    default: return std::nullopt;
    }
}

std::optional<ForeseenWindow> vexlore_app::foreseeWindow(Storage& /*storage*/,
                                                         const std::optional<DeviceFacts>& facts) {
    if (!facts)
        return std::nullopt;
    return ForeseenWindow{{static_cast<double>(longerSide(*facts)), static_cast<double>(shorterSide(*facts))}};
}

std::optional<Rect> vexlore_app::viewport() const {
    const DefDevice& device = Constants::DEVICE_DEF;
    // A stage of 640 x 360 at a factor of 2 wants 1280 x 720. A 1280 x 800 screen grants that from
    // 0, 0, uncentred; a 1280 x 700 one is too low and gets the fitted rectangle.
    const Size wanted{device.StageLargestValue * device.ScaleFactor, device.StageSmallestValue * device.ScaleFactor};
    const DeviceFacts& facts = runtime().device();
    const Rect screen{0, 0, static_cast<double>(longerSide(facts)), static_cast<double>(shorterSide(facts))};

    // A profile is chosen by the longer side alone, so a wide screen can be too low for it.
    if (wanted.width > screen.width || wanted.height > screen.height)
        return screen.fitted(wanted);
    return Rect{0, 0, wanted.width, wanted.height};
}

} // namespace runevale
