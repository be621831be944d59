#pragma once

#include "engine/runtime/DeviceFacts.h"

namespace runevale {

/// The phone that the touch edition's window stands in for.
inline engine::DeviceFacts touchEditionDevice() {
    return {.manufacturer = "Android Linux",
            .os = "Linux",
            .screenWidth = 1280,
            .screenHeight = 720,
            .dotsPerInch = 320,
            .mouseIsFinger = true};
}

} // namespace runevale
