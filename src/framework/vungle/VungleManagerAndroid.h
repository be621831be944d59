#pragma once

#include "framework/vungle/VungleManagerMobile.h"

namespace runevale {

/// Video adverts on Android, where a video sends the game to the background.
class VungleManagerAndroid : public VungleManagerMobile {
public:
    VungleManagerAndroid() : VungleManagerMobile(ServiceSettings::ADVERTS_ANDROID, false) {}
};

} // namespace runevale
