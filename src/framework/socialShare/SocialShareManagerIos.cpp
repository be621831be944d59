/*
 * Opens the platform's share service once, then lends it a picture for each sheet. Later runs of
 * initialize only try to add the report handler, without which sharing does not count as active.
 * showTweetWithImage keeps the picture and the callback until reportCB lets go of both.
 */
#include "framework/socialShare/SocialShareManagerIos.h"

#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace runevale {

void SocialShareManagerIos::initialize() {
    if (!runtime().service<ShareService>().isSupported())
        return;
    // The exchange marks the attempt before it is made, so a failed creation is not repeated.
    if (!std::exchange(mCreationTried, true))
        createService();
    else if (mService && mService->isAccountAvailable())
        addHandlers();
}

void SocialShareManagerIos::createService() {
    auto& service = runtime().service<ShareService>();
    try {
        service.create();
    } catch (const Error& error) {
        Utils::logWarning(fmt::format("Social sharing could not be started: {}", error.what()));
        // mService stays null here, which keeps sharing inactive.
        return;
    }
    mService = &service;
    if (mService->isAccountAvailable())
        Utils::logInfo("The Twitter service is available");
    addHandlers();
}

void SocialShareManagerIos::addHandlers() {
    // Without a sheet the flag stays false, so a later initialize can try again.
    if (mHandlersAdded || !mService->isSheetAvailable())
        return;
    mService->setReportHandler({this, &SocialShareManagerIos::reportCB});
    mHandlersAdded = true;
}

void SocialShareManagerIos::kill() {
    // Emptying the member first makes a second kill do nothing.
    if (ShareService* service = std::exchange(mService, nullptr)) {
        service->setReportHandler({});
        service->release();
    }
}

void SocialShareManagerIos::showTweetWithImage(std::string_view message, Bitmap tweetPic,
                                               const Callback<>& onTwitterDismissed) {
    if (!socialShareActive())
        return;
    mOnTwitterDismissed = onTwitterDismissed;
    mTweetPic = std::move(tweetPic);
    mService->showSheet(std::string(message), mTweetPic);
}

void SocialShareManagerIos::reportCB(const ShareReport& report) {
    switch (report.type) {
    case ShareReport::Type::Cancelled: Utils::logInfo("The tweet sheet was cancelled"); break;
    case ShareReport::Type::Failed: Utils::logInfo("The tweet sheet failed: " + report.error); break;
    case ShareReport::Type::Finished: Utils::logInfo("The tweet sheet finished"); break;
    }
    mTweetPic = {};
    // The member is emptied before the call, so a callback that opens another sheet does not lose
    // the callback it stores.
    std::exchange(mOnTwitterDismissed, {})();
}

} // namespace runevale
