/*
 * Derives one short text for the device from what the runtime reports. Android gives the screen's
 * resolution. Otherwise the system text is split into words, and the machine id among them is
 * matched against a table of iOS models.
 */
#include "framework/device/DeviceUtils.h"

#include "Constants.h"
#include "Utils.h"
#include "engine/data/Text.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace runevale {
namespace {

struct IosModel {
    /// Machine ids, or their beginnings, with spaces between them.
    const char* ids;
    const char* label;
};

constexpr IosModel IOS_MODELS[] = {
    {"iPhone1,1", "iPhone 1G"},
    {"iPhone1,2", "iPhone 3G"},
    {"iPhone2,1", "iPhone 3GS"},
    {"iPhone3", "iPhone 4"},
    {"iPhone4,1", "iPhone 4S"},
    {"iPhone5,1 iPhone5,2", "iPhone 5"},
    {"iPhone5,3 iPhone5,4", "iPhone 5C"},
    {"iPhone6,1 iPhone6,2", "iPhone 5S"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone7,2", "iPhone 6"},
    {"iPod1,1", "iPod Touch 1G"},
    {"iPod2,1", "iPod Touch 2G"},
    {"iPod3,1", "iPod Touch 3G"},
    {"iPod4,1", "iPod Touch 4G"},
    {"iPod5,1", "iPod Touch 5G"},
    {"iPad1,1", "iPad"},
    {"iPad2,1 iPad2,2 iPad2,3 iPad2,4", "iPad 2"},
    {"iPad2,5 iPad2,6 iPad2,7", "iPad Mini"},
    {"iPad3,1 iPad3,2 iPad3,3", "iPad 3"},
    {"iPad3,4 iPad3,5 iPad3,6", "iPad 4"},
    {"iPad4,1 iPad4,2", "iPad Air"},
    {"iPad4,4 iPad4,5", "iPad Mini 2G"},
};

// Rows are tried from the top, and an id matches when the machine id contains it, so "iPhone3"
// covers "iPhone3,1" and "iPhone3,3" alike. A model that isn't in the table keeps its raw id
// behind an underscore: "iPhone9,1" gives "_iPhone9,1".
std::string labelOfIosModel(const std::string& machineId) {
    for (const IosModel& model : IOS_MODELS)
        for (const std::string& id : split(model.ids, " "))
            if (contains(machineId, id))
                return model.label;
    return "_" + machineId;
}

} // namespace

std::string DeviceUtils::getDevice() {
    const DeviceFacts& device = runtime().device();
    Utils::logInfo("Capabilities.os: " + device.os);

    if (Constants::PLATFORM_TYPE == PlatformType::ANDROID) {
        // Sorting the two sides makes the label the same however the device is held: 1080 by 1920
        // and 1920 by 1080 both give "1920x1080".
        const auto [shorter, longer] = std::minmax(device.screenWidth, device.screenHeight);
        std::string label = fmt::format("{}x{}", longer, shorter);
        Utils::logInfo(
            "DeviceUtils.getDevice - running on Android, so returning landscape resolution instead of device "
            "type: " +
            label);
        return label;
    }

    // On iOS the text reads "iPhone OS", the version, the machine id.
    constexpr std::size_t MACHINE_ID_WORD = 3;
    const std::vector<std::string> words = split(device.os, " ");
    // "iPhone OS 8.1 iPhone7,2" splits into four words, so index 3 holds "iPhone7,2" and the label
    // is "iPhone 6". The size is checked first, since a text without a machine id has no word
    // there.
    if (!device.os.starts_with("iPhone OS ") || words.size() <= MACHINE_ID_WORD)
        return "UNKNOWN";
    return labelOfIosModel(words[MACHINE_ID_WORD]);
}

} // namespace runevale
