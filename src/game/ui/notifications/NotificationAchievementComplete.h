#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefAchievement;

/// The banner of a completed achievement.
class NotificationAchievementComplete : public Control {
public:
    explicit NotificationAchievementComplete(const DefAchievement& achievementDef);
};

} // namespace runevale
