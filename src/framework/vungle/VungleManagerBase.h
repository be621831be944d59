#pragma once

#include "Common.h"

namespace runevale {

/// Video adverts where the platform has none: never active, and no video is ever ready.
class VungleManagerBase {
public:
    using WatchedCallback = Callback<void(int rewardAmount, bool finished)>;

    static constexpr int NUM_GEMS_FOR_INCENTIVIZED_VIDEO_WATCH = 50;
    static constexpr int NUM_GAMES_BEFORE_SHOWING_AD = 1;
    static constexpr double CACHE_CALL_DELAY = 30;

    virtual ~VungleManagerBase() = default;

    virtual void initialize();
    virtual void kill() {}
    virtual void getFullscreenAd() {}
    virtual void displayInterstitialAd() {}
    /// Calls back exactly once: when the video ends, or at once as unfinished when it cannot be shown.
    virtual void displayIncentivizedAd(const WatchedCallback& onWatchedCB, bool giveGems = true);
    /// Nothing is needed: a callback dies with its owner, and the gems are paid all the same.
    virtual void removeOnRewardForWatchingVideoCB() {}
    virtual bool videoReady() const { return false; }
    virtual bool interstitialReady() const { return false; }
    virtual bool vungleActive() const { return false; }
};

} // namespace runevale
