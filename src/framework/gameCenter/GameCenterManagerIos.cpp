/*
 * Drives the platform's leaderboard service through one pointer, which is set only once the
 * service has been created and found available. Reports and views are requested while the player
 * is signed in, and the outcomes come back through a single handler. That handler turns on
 * banners, records delivered achievements and runs the callbacks of closed views. An achievement
 * sent to the service is thus recorded as synced when its success is reported, not when it is
 * sent.
 */
#include "framework/gameCenter/GameCenterManagerIos.h"

#include "Constants.h"
#include "Globals.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/runtime/Runtime.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/NotificationManager.h"
#include "game/defs/DefAchievement.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int COMPLETE_PERCENT = 100;

std::string leaderboardId(std::string_view categoryName) {
    return fmt::format("{}{}", Constants::GAMECENTER_GAME_NAME, categoryName);
}

void logReport(const LeaderboardReport& report) {
    // In the order of LeaderboardReport::Type.
    constexpr std::array DESCRIPTIONS{
        "authentication succeeded",  "authentication failed",    "achievement report succeeded",
        "achievement report failed", "score report succeeded",   "score report failed",
        "leaderboard view opened",   "leaderboard view closed",  "achievements view opened",
        "achievements view closed",  "achievement reset failed",
    };
    std::string line = fmt::format("Game Center: {}", DESCRIPTIONS.at(static_cast<std::size_t>(report.type)));
    if (!report.id.empty())
        line += fmt::format(", id [{}]", report.id);
    if (report.score != 0)
        line += fmt::format(", score [{}]", report.score);
    if (!report.error.empty())
        line += fmt::format(", error [{}] {}", report.errorId, report.error);
    Utils::logInfo(line);
}

} // namespace

void GameCenterManagerIos::initialize() {
    // Repeated calls do nothing while a service is held. After `killGameCenter`, or a try that
    // found none available, the pointer is null and a new call starts over.
    if (mService)
        return;
    auto& service = runtime().service<LeaderboardService>();
    if (!service.isSupported()) {
        Utils::logInfo("No support for Game Center");
        return;
    }
    try {
        service.create();
    } catch (const Error& error) {
        throw Error(fmt::format("Game Center ERROR: {}", error.what()));
    }
    if (!service.isAvailable()) {
        // The service was created above, so it is given back here. `mService` stays null, and
        // later requests are ignored.
        service.release();
        return;
    }
    // The pointer and the handler must both be in place before signing in starts, because the
    // report of success goes to `reportCB`, which uses `mService`.
    mService = &service;
    mService->setReportHandler({this, &GameCenterManagerIos::reportCB});
    mService->authenticate();
}

void GameCenterManagerIos::killGameCenter() {
    // Waiting callbacks are dropped without being run, so nobody is told of a view that closes
    // after this.
    mLeaderboardClosedCB = {};
    mAchievementsClosedCB = {};
    // The member is emptied first, so `gameCenterActive` is already false while the service is
    // being released.
    if (LeaderboardService* service = std::exchange(mService, nullptr)) {
        service->setReportHandler({});
        service->release();
    }
}

bool GameCenterManagerIos::takesReportsOf(const DefAchievement& achievementDef) const {
    return gameCenterActive() && achievementDef.InGameCenter;
}

void GameCenterManagerIos::reportAchievementComplete(const DefAchievement& achievementDef,
                                                     DataAchievement& achievementData) {
    // There are three outcomes for the synced flag. An achievement that is sent keeps it unset
    // until the service reports success. One that the service doesn't carry is marked now, as
    // there is nothing to send. While signed out it stays unset, so `syncAllAchievements` can
    // still pick it up later.
    const bool isReported = takesReportsOf(achievementDef);
    if (isReported)
        mService->reportAchievement(achievementDef.gameCenterId(), COMPLETE_PERCENT);
    else if (gameCenterActive())
        achievementData.SyncedInGameCenter = true;

    // Where the service can show banners, only the sound is added for a reported achievement. In
    // every other case the game's own notification is queued, so the player is told even when
    // signed out.
    if (isReported && mService->canShowBanners())
        playSound("notifier_achievement_complete");
    else
        NotificationManager::getInstance().queueAchievementCompleteNotification(achievementDef);
}

void GameCenterManagerIos::reportAchievementProgress(const DefAchievement& achievementDef, DataAchievement&,
                                                     int progressPercentage) {
    if (gameCenterActive())
        mService->reportAchievement(achievementDef.gameCenterId(), progressPercentage);
}

void GameCenterManagerIos::reportScoreForCategory(int score, std::string_view categoryName) {
    if (gameCenterActive())
        mService->reportScore(leaderboardId(categoryName), score);
}

void GameCenterManagerIos::showLeaderboardForCategory(std::string_view categoryName, const Callback<>& closedCB) {
    if (!gameCenterActive())
        return;
    // Stored before the view is requested, so that the closing report finds it. A second request
    // replaces a callback that is still waiting.
    mLeaderboardClosedCB = closedCB;
    mService->showLeaderboard(leaderboardId(categoryName));
}

void GameCenterManagerIos::showAchievements(const Callback<>& closedCB) {
    if (!gameCenterActive())
        return;
    mAchievementsClosedCB = closedCB;
    mService->showAchievements();
}

void GameCenterManagerIos::resetAchievements() {
    if (gameCenterActive())
        mService->resetAchievements();
}

void GameCenterManagerIos::reportCB(const LeaderboardReport& report) {
    using enum LeaderboardReport::Type;
    logReport(report);
    switch (report.type) {
    case AuthenticationSucceeded:
        if (mService->canShowBanners())
            mService->setBannersEnabled(true);
        break;
    case AchievementReportSucceeded: Globals::PlayerData->recordAchievementSyncSuccess(report.id); break;
    // The callback is taken out of the member before it runs. If it opens the view again, the new
    // callback is stored in an empty member and isn't wiped afterwards.
    case LeaderboardViewClosed: std::exchange(mLeaderboardClosedCB, {})(); break;
    case AchievementsViewClosed: std::exchange(mAchievementsClosedCB, {})(); break;
    default: break;
    }
}

} // namespace runevale
