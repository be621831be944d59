#pragma once

#include "engine/runtime/services/ShareService.h"
#include "framework/socialShare/SocialShareManagerBase.h"

namespace runevale {

/// Shares a picture through the platform's sheet. A player who signs in there later gets it at the next activation.
class SocialShareManagerIos : public SocialShareManagerBase, public Owner {
public:
    void initialize() override;
    void kill() override;
    bool socialShareActive() const override { return mService && mHandlersAdded && mService->isSheetAvailable(); }
    void showTweetWithImage(std::string_view message, Bitmap tweetPic, const Callback<>& onTwitterDismissed) override;

private:
    void createService();
    void addHandlers();
    void reportCB(const ShareReport& report);

    ShareService* mService = nullptr;
    /// Creation is tried once, whether or not it works.
    bool mCreationTried = false;
    bool mHandlersAdded = false;
    Bitmap mTweetPic;
    Callback<> mOnTwitterDismissed;
};

} // namespace runevale
