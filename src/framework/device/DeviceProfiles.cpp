/*
 * Holds the tables behind the choice of platform and screen profile, with the lookups over them.
 * The lookups depend on the order of the rows: fixed profiles run from the largest down, while the
 * Android bands run from the smallest up. A fixed profile carries its stage size in the table,
 * whereas an Android one is computed from the scale of its band.
 */
#include "framework/device/DeviceProfiles.h"

#include <algorithm>
#include <array>
#include <limits>

namespace runevale {
namespace {

// In each row below, the stage width times the scale gives the full screen size, as in 812 * 3 =
// 2436.
struct FixedProfile {
    DeviceType type;
    double scale;
    const char* name;
    int fullScreenSize;
    int stageWidth;
    int stageHeight;
    bool isTablet;
    bool isRetina;
};

// Largest first: the choice takes the first that fits.
constexpr FixedProfile FIXED_PROFILES[] = {
    {DeviceType::IPAD_PRO, 4, "iPad Pro", 2732, 683, 512, true, true},
    {DeviceType::IPHONE_X, 3, "iPhone X", 2436, 812, 375, false, true},
    {DeviceType::IPHONE_6_PLUS_2208_1242, 3, "iPhone 6 Plus 2208x1242", 2208, 736, 414, false, true},
    {DeviceType::IPAD_RETINA, 4, "iPad Retina", 2048, 512, 384, true, true},
    {DeviceType::IPHONE_6_PLUS, 3, "iPhone 6 Plus", 1920, 640, 360, false, true},
    {DeviceType::IPHONE_6, 2, "iPhone 6", 1334, 667, 375, false, true},
    {DeviceType::IPHONE_5, 2, "iPhone 5", 1136, 568, 320, false, true},
    {DeviceType::IPAD, 2, "iPad", 1024, 512, 384, true, false},
    {DeviceType::IPHONE_RETINA, 2, "iPhone Retina", 960, 480, 320, false, true},
    {DeviceType::IPHONE, 1, "iPhone", 480, 480, 320, false, false},
};

struct AndroidBand {
    // Inclusive: a shorter side of 600 still gets scale 1.5, and 601 gets 2.
    int maxShorterSide;
    double scale;
    bool isRetina;
};

// Must stay in ascending order for the binary search. The last row takes any int, so the search
// always finds a band to dereference.
constexpr AndroidBand ANDROID_BANDS[] = {
    {320, 1, false}, {600, 1.5, false}, {900, 2, true}, {1200, 3, true}, {std::numeric_limits<int>::max(), 4, true},
};

constexpr std::pair<std::string_view, PlatformType> MAKERS[] = {
    {"windows", PlatformType::DESKTOP}, {"macintosh", PlatformType::DESKTOP},   {"ios", PlatformType::IOS},
    {"android", PlatformType::ANDROID}, {"winchester", PlatformType::PLAYBOOK},
};

} // namespace

PlatformType DeviceProfiles::detectPlatform(std::string_view lowerCaseManufacturer) {
    // The maker may stand anywhere in the text, and the first row that matches wins. The
    // comparison is case-sensitive, hence the lower-case argument.
    for (const auto& [maker, platform] : MAKERS)
        if (lowerCaseManufacturer.find(maker) != std::string_view::npos)
            return platform;
    return PlatformType::UNKNOWN;
}

const char* DeviceProfiles::platformName(PlatformType platform) {
    // In the order of PlatformType. A platform added there needs a name here, or `at` throws.
    constexpr std::array NAMES{"UNKNOWN", "DESKTOP", "IOS", "ANDROID", "PLAYBOOK", "WEB"};
    return NAMES.at(static_cast<std::size_t>(platform));
}

std::optional<DefDevice> DeviceProfiles::chooseFixed(int longerSide) {
    for (const FixedProfile& row : FIXED_PROFILES) {
        // Built before the test, because the size to compare with is read from the DefDevice and
        // not from the row.
        DefDevice device(row.type, row.scale, row.name, row.fullScreenSize, row.stageWidth, row.stageHeight,
                         row.isTablet, row.isRetina, false);
        if (longerSide >= device.FullScreenTestSize)
            return device;
    }
    return std::nullopt;
}

DefDevice DeviceProfiles::computeAndroid(int longerSide, int shorterSide, bool isTablet) {
    // For 1920 by 1080, the side of 1080 falls in the band up to 1200, so the scale is 3 and the
    // stage 640 by 360. For 800 by 480 the scale is 1.5 and the stage 533 by 320, with the
    // fraction dropped.
    const AndroidBand& band = *std::ranges::lower_bound(ANDROID_BANDS, shorterSide, {}, &AndroidBand::maxShorterSide);
    return {DeviceType::ANDROID,
            band.scale,
            "Android_Device",
            longerSide,
            static_cast<int>(longerSide / band.scale),
            static_cast<int>(shorterSide / band.scale),
            isTablet,
            band.isRetina};
}

} // namespace runevale
