/*
 * Start-up only writes a log line, as the inherited defaults already refuse sharing.
 */
#include "framework/socialShare/SocialShareManagerAndroid.h"

#include "Utils.h"

namespace runevale {

void SocialShareManagerAndroid::initialize() {
    Utils::logInfo("SocialShareManagerAndroid initialized");
}

} // namespace runevale
