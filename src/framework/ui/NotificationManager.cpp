/*
 * Lowers banners one by one, each tied to the next by callbacks: slide in, stay, slide out, then
 * the next from the queue. A set mActiveNotification marks this chain as running and keeps
 * showNotifications from starting a second one. A clear line can hold a banner back or send it up
 * halfway. The layer comes from init, so init has to run before a banner is queued for showing.
 */
#include "framework/ui/NotificationManager.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/core/RunState.h"
#include "engine/display/Juggler.h"
#include "game/ui/notifications/NotificationAchievementComplete.h"
#include "game/ui/notifications/NotificationBase.h"
#include "game/ui/notifications/NotificationQuestComplete.h"

#include <fmt/format.h>

namespace runevale {

NotificationManager& NotificationManager::getInstance() {
    // The constructor is protected; the local subclass has an implicit public one, through which
    // runState can build the instance.
    struct Instance : NotificationManager {};
    return runState<Instance>();
}

void NotificationManager::init(Sprite* renderLayer) {
    mNotificationQueue.clear();
    mRenderLayer = renderLayer;
    mRenderLayer->setVisible(false);
    mRenderLayer->setTouchable(false);
}

void NotificationManager::queueQuestCompleteNotification(std::shared_ptr<DataQuest> questData, bool showImmediate) {
    queueNotification(make<NotificationQuestComplete>(std::move(questData)), showImmediate);
}

void NotificationManager::queueAchievementCompleteNotification(const DefAchievement& achievementDef,
                                                               bool showImmediate) {
    queueNotification(make<NotificationAchievementComplete>(achievementDef), showImmediate);
}

void NotificationManager::queueNotification(DisplayObject* banner, bool showImmediate) {
    mNotificationQueue.emplace_back(banner);
    debugPrintCurrentNotificationQueue();
    if (showImmediate)
        showNotifications();
}

void NotificationManager::showNotifications() {
    if (mActiveNotification)
        return;
    // Achievements are checked as the profile loads, just before the theme is built.
    if (!Globals::Theme && !mNotificationQueue.empty()) {
        // The banner stays queued until the retry. If several retries are pending, the first that
        // shows a banner makes the others return at the check above.
        juggler().delayCall({this, &NotificationManager::showNotifications}, 0);
        return;
    }
    // With an empty queue or a line in the way the layer is hidden and the queue left as it is,
    // until the next call.
    mRenderLayer->setVisible(!mNotificationQueue.empty() && !mustWait());
    if (!mRenderLayer->visible())
        return;

    mActiveNotification = mNotificationQueue.front();
    mNotificationQueue.pop_front();
    debugPrintCurrentNotificationQueue();

    DisplayObject& banner = *mActiveNotification;
    mRenderLayer->addChild(&banner);
    if (Constants::IS_DESKTOP)
        banner.setScale(LayoutConstants::DESKTOP_SCALE);
    // Measured on the layer and after scaling, so that the final size is used: a banner 60 high
    // starts at y -60, just out of sight.
    banner.setPosition((Constants::STAGE_WIDTH - banner.width()) / 2, -banner.height());
    slideIn();
}

void NotificationManager::setClearLine(std::optional<double> y) {
    const bool waited = mustWait();
    mClearLine = y;
    if (!mActiveNotification) {
        showNotifications();
        return;
    }
    // Only a changed answer matters: for a banner 60 high, moving the line from 50 to 40 alters
    // nothing.
    if (mLeaving || mustWait() == waited)
        return;
    // A stay left running would still send the banner out at its old time.
    if (mHold)
        mHold->cancel();
    juggler().removeTweens(mActiveNotification);
    if (mustWait()) {
        // The banner stays active while hidden, so no other takes its place and the same one can
        // come down again.
        slideTo(-mActiveNotification->height()).onComplete({this, [this] { mRenderLayer->setVisible(false); }});
    } else {
        mRenderLayer->setVisible(true);
        slideIn();
    }
}

bool NotificationManager::mustWait() const {
    const double scale = Constants::IS_DESKTOP ? LayoutConstants::DESKTOP_SCALE : 1;
    // A banner exactly as high as the line still fits: at a height of 60, a line at 60 lets it
    // down and one at 59 does not.
    return mClearLine && NotificationBase::SIZE.height * scale > *mClearLine;
}

Tween& NotificationManager::slideTo(double y) {
    return juggler().tween(mActiveNotification, NOTIFICATION_SLIDE_IN_OUT_DURATION_SECONDS).y(y).ease(Ease::InOut);
}

void NotificationManager::slideIn() {
    mLeaving = false;
    slideTo(0).onComplete({this, &NotificationManager::holdAndSlideOut});
}

void NotificationManager::holdAndSlideOut() {
    // Like its slides, the stay ends with the banner.
    mHold = &juggler().delayCall({mActiveNotification.get(), [this] { slideOut(); }},
                                 NOTIFICATION_DISPLAY_DURATION_SECONDS);
}

void NotificationManager::slideOut() {
    mLeaving = true;
    slideTo(-mActiveNotification->height()).onComplete({this, &NotificationManager::showNext});
}

void NotificationManager::showNext() {
    // Must come first, or showNotifications would find a banner still active and return.
    mActiveNotification.disposeAndReset();
    showNotifications();
}

void NotificationManager::debugPrintCurrentNotificationQueue() const {
    constexpr std::string_view HEADING = "******** NOTIFICATION QUEUE *********";
    if (!mNotificationQueue.empty())
        Utils::trace(fmt::format("{0}\n{1}\n{0}\nCurrently {2} notifications in queue",
                                 std::string(HEADING.size(), '*'), HEADING, queueLength()));
}

} // namespace runevale
