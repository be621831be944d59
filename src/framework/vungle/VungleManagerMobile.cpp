/*
 * Drives rewarded videos and interstitials through the platform's advert service. A reward request
 * waits in mRequest while its video plays, and the service's reports settle it: a completion pays
 * and calls back, and any other end calls back as unwatched. Whichever comes first takes the
 * request out, so a later report finds nothing to settle. Reports other than Cached also schedule
 * a refill, which keeps an advert of each kind at hand.
 */
#include "framework/vungle/VungleManagerMobile.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/Juggler.h"
#include "engine/runtime/Runtime.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/ui/dialogs/DialogVideoGemReward.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr const char* LOCATION = "Default";

std::string describe(const AdvertReport& report) {
    const bool isVideo = report.kind == AdvertKind::RewardedVideo;
    const char* advert = isVideo ? "rewarded video" : "interstitial";
    switch (report.type) {
    case AdvertReport::Type::Cached: return fmt::format("cached {}", advert);
    case AdvertReport::Type::Completed: return fmt::format("completed {}", advert);
    case AdvertReport::Type::FailedToLoad:
        return fmt::format("{} failed to load {} for reason {}", isVideo ? "on Rewarded Video" : advert,
                           report.location, report.error);
    default: return fmt::format("closed/dismissed/clicked {}", advert);
    }
}

} // namespace

void VungleManagerMobile::initialize() {
    auto& network = runtime().service<AdvertService>();
    // The flag is set only where the network is supported; from then on further calls return here.
    if (!network.isSupported() || std::exchange(mCreated, true))
        return;
    network.start(mApp.Id, mApp.Key);
    // The handler goes in before the first cache calls, so that their reports reach it.
    network.setReportHandler({this, &VungleManagerMobile::reportCB});
    mNetwork = &network;
    network.cache(AdvertKind::RewardedVideo, LOCATION);
    network.cache(AdvertKind::Interstitial, LOCATION);
}

void VungleManagerMobile::kill() {
    // Drops the report handler and the calls that would cache again.
    cancelOwned();
    mRequest.reset();
    mNetwork = nullptr;
}

bool VungleManagerMobile::isReady(AdvertKind kind) const {
    return mNetwork && mNetwork->isCached(kind, LOCATION);
}

void VungleManagerMobile::cacheIfMissing(AdvertKind kind) {
    // isReady() is also false without a network, so this may run only while mNetwork is set.
    // kill() cancels the delayed calls that lead here.
    if (!isReady(kind))
        mNetwork->cache(kind, LOCATION);
}

void VungleManagerMobile::displayInterstitialAd() {
    if (interstitialReady())
        mNetwork->show(AdvertKind::Interstitial, LOCATION);
}

void VungleManagerMobile::displayIncentivizedAd(const WatchedCallback& onWatchedCB, bool giveGems) {
    if (!videoReady()) {
        VungleManagerBase::displayIncentivizedAd(onWatchedCB, giveGems);
        return;
    }
    if (mPausesSounds)
        sounds().pauseAll();
    // An abandon still pending from the previous video would otherwise take the new request and
    // report it as unwatched.
    mPendingAbandon.cancelOwned();
    mRequest = {onWatchedCB, giveGems};
    mNetwork->show(AdvertKind::RewardedVideo, LOCATION);
}

void VungleManagerMobile::reportCB(const AdvertReport& report) {
    Utils::logInfo("Chartboost: " + describe(report));
    if (report.type == AdvertReport::Type::Cached)
        return;
    // A failed load settles nothing: the request and the sounds stay as they are, and only the
    // refill below follows.
    if (report.kind == AdvertKind::RewardedVideo && report.type != AdvertReport::Type::FailedToLoad)
        videoReportCB(report.type);
    // The kind is copied because the report is only a reference and may be gone when the call
    // runs. A load that failed is tried again this way too.
    juggler().delayCall({this, [this, kind = report.kind] { cacheIfMissing(kind); }}, CACHE_CALL_DELAY);
}

void VungleManagerMobile::videoReportCB(AdvertReport::Type type) {
    if (mPausesSounds)
        sounds().resumeAll();
    // A click settles nothing. A close waits for a delay of 0, so that a completion reported right
    // after it can take the request first.
    if (type == AdvertReport::Type::Completed)
        completeRequest();
    else if (type != AdvertReport::Type::Clicked)
        juggler().delayCall({&mPendingAbandon, [this] { abandonRequest(); }}, 0);
}

void VungleManagerMobile::completeRequest() {
    // Emptied before the callback runs, so that a callback which starts another video does not
    // have its new request wiped.
    const std::optional<Request> request = std::exchange(mRequest, std::nullopt);
    if (!request)
        return;
    // Paid here and not by the callback, so the gems arrive even if the callback's owner is gone.
    if (request->giveGems)
        Globals::PlayerData->awardGems(NUM_GEMS_FOR_INCENTIVIZED_VIDEO_WATCH);
    request->onWatchedCB(NUM_GEMS_FOR_INCENTIVIZED_VIDEO_WATCH, true);

    // Asked after the callback, so a dialog that the callback opened keeps the reward dialog away.
    ModalDialogManager& dialogs = ModalDialogManager::getInstance();
    if (request->giveGems && !dialogs.dialogIsShowing())
        dialogs.showDialog(make<DialogVideoGemReward>(NUM_GEMS_FOR_INCENTIVIZED_VIDEO_WATCH), true);
}

void VungleManagerMobile::abandonRequest() {
    if (const std::optional<Request> request = std::exchange(mRequest, std::nullopt))
        request->onWatchedCB(0, false);
}

} // namespace runevale
