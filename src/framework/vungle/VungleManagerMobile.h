#pragma once

#include "ServiceSettings.h"
#include "engine/runtime/services/AdvertService.h"
#include "framework/vungle/VungleManagerBase.h"

#include <optional>

namespace runevale {

/// Video adverts over the platform's network: keeps one advert of each kind cached, and pays for a watched video.
class VungleManagerMobile : public VungleManagerBase, public Owner {
public:
    void initialize() override;
    void kill() override;
    void displayInterstitialAd() override;
    void displayIncentivizedAd(const WatchedCallback& onWatchedCB, bool giveGems = true) override;
    bool videoReady() const override { return isReady(AdvertKind::RewardedVideo); }
    bool interstitialReady() const override { return isReady(AdvertKind::Interstitial); }
    bool vungleActive() const override { return mNetwork != nullptr; }

protected:
    VungleManagerMobile(ServiceSettings::Credentials app, bool pausesSounds)
        : mApp(std::move(app)), mPausesSounds(pausesSounds) {}

private:
    struct Request {
        WatchedCallback onWatchedCB;
        bool giveGems;
    };

    bool isReady(AdvertKind kind) const;
    void cacheIfMissing(AdvertKind kind);
    void reportCB(const AdvertReport& report);
    void videoReportCB(AdvertReport::Type type);
    void completeRequest();
    void abandonRequest();

    ServiceSettings::Credentials mApp;
    bool mPausesSounds;
    bool mCreated = false;
    AdvertService* mNetwork = nullptr;
    std::optional<Request> mRequest;
    /// Lets a completion that follows its video's close in the same frame still count.
    Owner mPendingAbandon;
};

} // namespace runevale
