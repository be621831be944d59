/*
 * Answers a request for a rewarded video at once with no reward, so the caller is never left
 * waiting.
 */
#include "framework/vungle/VungleManagerBase.h"

#include "Utils.h"
#include "engine/core/Callback.h"

namespace runevale {

void VungleManagerBase::initialize() {
    Utils::logInfo("VungleManagerBase initialized");
}

void VungleManagerBase::displayIncentivizedAd(const WatchedCallback& onWatchedCB, bool) {
    onWatchedCB(0, false);
}

} // namespace runevale
