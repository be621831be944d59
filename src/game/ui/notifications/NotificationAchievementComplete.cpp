/*
 * Fills the shared banner with the achievement's icon and one line, its name and description
 * joined by a dash, then plays the sound. The texts are looked up in initialize(), not at
 * construction.
 */
#include "game/ui/notifications/NotificationAchievementComplete.h"

#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "game/data/DataAchievement.h"
#include "game/defs/DefAchievement.h"

namespace runevale {

namespace {

constexpr int ICON_MARGIN = 20;

} // namespace

void NotificationAchievementComplete::initialize() {
    build(make<Image>(mAchievementDef.getIconTexture()), ICON_MARGIN,
          mAchievementDef.getName() + " - " + mAchievementDef.achievementData().getDescription());
    playSound("notifier_achievement_complete");
}

} // namespace runevale
