#pragma once

#include "game/GameStatType.h"
#include "game/defs/DefBase.h"

namespace runevale {

struct DataAchievement;

/// A milestone of one of the slot's statistics, worth achievement points.
class DefAchievement : public DefBase {
public:
    int DefId = 0;
    std::string ReferenceGameStatName;
    int RequiredValue = 0;
    int AchievementPoints = 0;
    std::string GameCenterIdSuffix;
    std::string GooglePlayId;
    bool InGooglePlay = false;
    bool InGameCenter = false;
    bool InSteam = false;

    static const FieldTable<DefAchievement>& fields();

    /// Run once, as the game data loads.
    void setGameStat();

    GameStatType gameStat() const { return mGameStat; }
    std::string gameCenterId() const;
    DataAchievement& achievementData() const;

    std::string getName() const;
    std::string getDescription(int curValue) const;
    Texture* getIconTexture() const;

private:
    GameStatType mGameStat{};
};

} // namespace runevale
