#pragma once

#include "Common.h"

#include <string>
#include <string_view>

namespace runevale {

struct DataAchievement;
class DefAchievement;

/// Leaderboards and achievements where the platform has no such service: the game announces achievements itself and
/// every report counts as delivered.
class GameCenterManagerBase {
public:
    virtual ~GameCenterManagerBase() = default;

    virtual void initialize();
    virtual void killGameCenter() {}

    virtual void reportAchievementComplete(const DefAchievement& achievementDef, DataAchievement& achievementData);
    virtual void reportAchievementProgress(const DefAchievement& achievementDef, DataAchievement& achievementData,
                                           int progressPercentage);
    virtual void reportScoreForCategory(int /*score*/, std::string_view /*categoryName*/) {}
    /// The callback runs when the view closes, and never if it does not open.
    virtual void showLeaderboardForCategory(std::string_view /*categoryName*/, const Callback<void()>& /*closedCB*/) {}
    virtual void showAchievements(const Callback<void()>& /*closedCB*/) {}
    virtual void resetAchievements() {}
    /// Reports again every achievement of the active slot that is not known to have reached the service.
    virtual void syncAllAchievements();

    virtual std::string leaderboardsIconName() const { return "main_button_icon_leaderboards"; }
    virtual bool showLeaderboardButton() const { return false; }
    virtual bool showAchievementButton() const { return false; }

    virtual void signIn(const Callback<void()>& /*onSignedInCB*/) {}
    virtual void signOut() {}
    virtual bool signedIn() const { return false; }

protected:
    virtual bool gameCenterActive() const { return false; }
    /// Whether `syncAllAchievements` has anything to report for this achievement.
    virtual bool takesReportsOf(const DefAchievement& /*achievementDef*/) const { return true; }
};

} // namespace runevale
