#pragma once

#include "engine/runtime/services/ReportingService.h"

#include <string>

namespace engine {

struct LeaderboardReport {
    enum class Type {
        AuthenticationSucceeded,
        AuthenticationFailed,
        AchievementReportSucceeded,
        AchievementReportFailed,
        ScoreReportSucceeded,
        ScoreReportFailed,
        LeaderboardViewOpened,
        LeaderboardViewClosed,
        AchievementsViewOpened,
        AchievementsViewClosed,
        AchievementResetFailed,
    };

    Type type;
    /// The achievement or leaderboard concerned, if any.
    std::string id;
    int score = 0;
    std::string error;
    int errorId = 0;
};

/// The platform's leaderboards and achievements. This form is the one of a platform that has none.
class LeaderboardService : public ReportingService<LeaderboardReport> {
public:
    virtual bool isSupported() const { return false; }
    /// Throws an Error when the service cannot be made.
    virtual void create() {}
    virtual void release() {}
    virtual bool isAvailable() const { return false; }

    virtual void authenticate() {}
    virtual bool isAuthenticated() const { return false; }

    virtual void reportAchievement(const std::string& /*achievementId*/, int /*percent*/) {}
    virtual void reportScore(const std::string& /*leaderboardId*/, int /*score*/) {}
    virtual void resetAchievements() {}
    virtual void showLeaderboard(const std::string& /*leaderboardId*/) {}
    virtual void showAchievements() {}

    virtual bool canShowBanners() const { return false; }
    virtual void setBannersEnabled(bool) {}
};

} // namespace engine
