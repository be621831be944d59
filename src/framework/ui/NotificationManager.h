#pragma once

#include "Common.h"
#include "engine/core/Object.h"

#include <deque>

namespace runevale {

class DefAchievement;
struct DataQuest;

/// Lowers the banners of completed quests and achievements from the top of the screen, one after the other.
class NotificationManager : public Owner {
public:
    static constexpr double NOTIFICATION_SLIDE_IN_OUT_DURATION_SECONDS = 0.5;
    static constexpr double NOTIFICATION_DISPLAY_DURATION_SECONDS = 2.5;

    static NotificationManager& getInstance();
    void init(Sprite* renderLayer);

    void queueQuestCompleteNotification(std::shared_ptr<DataQuest> questData, bool showImmediate = true);
    void queueAchievementCompleteNotification(const DefAchievement& achievementDef, bool showImmediate = true);
    /// The banner's size must be known once it is on the layer.
    void queueNotification(DisplayObject* banner, bool showImmediate = true);
    /// Starts on the queue, unless a banner is showing.
    void showNotifications();

    DisplayObject* activeNotification() const { return mActiveNotification; }
    int queueLength() const { return static_cast<int>(mNotificationQueue.size()); }

protected:
    NotificationManager() = default;

private:
    Tween& slideTo(double y);
    void holdAndSlideOut();
    void showNext();
    void debugPrintCurrentNotificationQueue() const;

    Ref<Sprite> mRenderLayer;
    Ref<DisplayObject> mActiveNotification;
    std::deque<Ref<DisplayObject>> mNotificationQueue;
};

} // namespace runevale
