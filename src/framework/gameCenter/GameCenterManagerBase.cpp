/*
 * Supplies the behaviour for a platform without a service: completion queues the game's own
 * notification, and both kinds of achievement report set the synced flag at once. The sync loop
 * works from that same flag.
 */
#include "framework/gameCenter/GameCenterManagerBase.h"

#include "Globals.h"
#include "Utils.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/NotificationManager.h"

#include <fmt/format.h>

namespace runevale {

void GameCenterManagerBase::initialize() {
    Utils::logInfo("GameCenterManagerBase initialized");
}

void GameCenterManagerBase::reportAchievementComplete(const DefAchievement& achievementDef,
                                                      DataAchievement& achievementData) {
    NotificationManager::getInstance().queueAchievementCompleteNotification(achievementDef);
    achievementData.SyncedInGameCenter = true;
}

void GameCenterManagerBase::reportAchievementProgress(const DefAchievement&, DataAchievement& achievementData, int) {
    achievementData.SyncedInGameCenter = true;
}

void GameCenterManagerBase::syncAllAchievements() {
    int numReported = 0;
    for (auto& [id, achievement] : Globals::PlayerData->ActiveGameSave->AchievementData) {
        // `takesReportsOf` is virtual, so a manager with a real service can narrow the loop
        // without replacing it.
        if (achievement.SyncedInGameCenter || !takesReportsOf(achievement.achievementDef()))
            continue;
        achievement.syncWithGameCenter();
        // Counts what was handed on, which a real service may confirm later or not at all.
        ++numReported;
    }
    Utils::logInfo(fmt::format("Synced {} achievements", numReported));
}

} // namespace runevale
