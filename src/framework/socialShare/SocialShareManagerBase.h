#pragma once

#include "Common.h"
#include "engine/data/Bitmap.h"

#include <string_view>

namespace runevale {

/// Sharing where the platform offers none: never active.
class SocialShareManagerBase {
public:
    virtual ~SocialShareManagerBase() = default;

    virtual void initialize();
    virtual void kill() {}
    virtual bool socialShareActive() const { return false; }
    /// Opens the share sheet while sharing is active. The callback runs once when the sheet goes, whatever the outcome.
    virtual void showTweetWithImage(std::string_view /*message*/, Bitmap /*tweetPic*/,
                                    const Callback<void()>& /*onTwitterDismissed*/) {}
};

} // namespace runevale
