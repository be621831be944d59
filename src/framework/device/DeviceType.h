#pragma once

namespace runevale {

/// The device profiles. The last ones are for the desktop and browser shells.
enum class DeviceType : int {
    IPAD,
    IPAD_RETINA,
    IPAD_PRO,
    IPHONE_X,
    IPHONE_6,
    IPHONE_6_PLUS,
    IPHONE_6_PLUS_2208_1242,
    IPHONE_5,
    IPHONE_RETINA,
    IPHONE,
    ANDROID,
    IPAD_WEB,
    IPAD_RETINA_WEB,
    IPHONE_RETINA_WEB,
    IPHONE_WEB,
    DESKTOP,
    WEB_800_450,
};

} // namespace runevale
