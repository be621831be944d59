/*
 * Start-up leaves one log line and sets up no sharing.
 */
#include "framework/socialShare/SocialShareManagerBase.h"

#include "Utils.h"

namespace runevale {

void SocialShareManagerBase::initialize() {
    Utils::logInfo("SocialShareManagerBase initialized");
}

} // namespace runevale
