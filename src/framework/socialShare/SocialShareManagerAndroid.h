#pragma once

#include "framework/socialShare/SocialShareManagerBase.h"

namespace runevale {

/// Sharing is never offered on Android.
class SocialShareManagerAndroid : public SocialShareManagerBase {
public:
    void initialize() override;
};

} // namespace runevale
