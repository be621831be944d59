#pragma once

#include "Common.h"
#include "engine/core/Object.h"

#include <deque>
#include <optional>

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
    /// While a line is set, no banner comes down past it: the next waits, and one that is down goes back up, to come
    /// down again for a whole stay once the line is lifted. One on its way out goes on.
    void setClearLine(std::optional<double> y);

    DisplayObject* activeNotification() const { return mActiveNotification; }
    int queueLength() const { return static_cast<int>(mNotificationQueue.size()); }

protected:
    NotificationManager() = default;

private:
    bool mustWait() const;
    Tween& slideTo(double y);
    void slideIn();
    void holdAndSlideOut();
    void slideOut();
    void showNext();
    void debugPrintCurrentNotificationQueue() const;

    Ref<Sprite> mRenderLayer;
    Ref<DisplayObject> mActiveNotification;
    std::deque<Ref<DisplayObject>> mNotificationQueue;
    std::optional<double> mClearLine;
    /// The end of the active banner's stay.
    Ref<Tween> mHold;
    bool mLeaving = false;
};

} // namespace runevale
