/*
 * Declares the manager that replaces the base's empty defaults with calls to a real service.
 * `gameCenterActive` is the gate for reports and views, and it asks the service each time, so
 * signing in or out takes effect without any state being updated here.
 */
#pragma once

#include "engine/runtime/services/LeaderboardService.h"
#include "framework/gameCenter/GameCenterManagerBase.h"

namespace runevale {

/// Leaderboards and achievements over the platform's service. It is active while the player is signed in there.
class GameCenterManagerIos : public GameCenterManagerBase, public Owner {
public:
    void initialize() override;
    void killGameCenter() override;

    void reportAchievementComplete(const DefAchievement& achievementDef, DataAchievement& achievementData) override;
    void reportAchievementProgress(const DefAchievement& achievementDef, DataAchievement& achievementData,
                                   int progressPercentage) override;
    void reportScoreForCategory(int score, std::string_view categoryName) override;
    void showLeaderboardForCategory(std::string_view categoryName, const Callback<>& closedCB) override;
    void showAchievements(const Callback<>& closedCB) override;
    void resetAchievements() override;
    // `showAchievementButton` isn't overridden, so it keeps the base's false even while signed in.
    bool showLeaderboardButton() const override { return gameCenterActive(); }

protected:
    bool gameCenterActive() const override { return mService && mService->isAuthenticated(); }
    bool takesReportsOf(const DefAchievement& achievementDef) const override;

private:
    void reportCB(const LeaderboardReport& report);

    // Not deleted here, only released. Null before a successful `initialize` and again after
    // `killGameCenter`.
    LeaderboardService* mService = nullptr;
    // Held from the request for the view until its closing report.
    Callback<> mLeaderboardClosedCB;
    Callback<> mAchievementsClosedCB;
};

} // namespace runevale
