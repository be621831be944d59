#pragma once

#include "game/ui/notifications/NotificationBase.h"

namespace runevale {

class DefAchievement;

/// The banner of a completed achievement. It keeps no slot's record, because the slot may go while the banner waits.
class NotificationAchievementComplete : public NotificationBase {
public:
    explicit NotificationAchievementComplete(const DefAchievement& achievementDef) : mAchievementDef(achievementDef) {}

protected:
    void initialize() override;

private:
    const DefAchievement& mAchievementDef;
};

} // namespace runevale
