#pragma once

#include "framework/vungle/VungleManagerMobile.h"

namespace runevale {

/// Video adverts on iOS, where the game stays in front during a video and has to fall silent by itself.
class VungleManagerIos : public VungleManagerMobile {
public:
    VungleManagerIos() : VungleManagerMobile(ServiceSettings::ADVERTS_IOS, true) {}
};

} // namespace runevale
