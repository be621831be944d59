#pragma once

#include "Common.h"

#include <string>

namespace runevale {

class DefAchievement;

/// A slot's progress on one achievement. Its values are read from the active slot's statistics.
struct DataAchievement {
    int AchievementDefId = 0;
    bool IsFinished = false;
    int NumGamesActive = 0;
    int SecondsActive = 0;
    int LastValueWhenSyncedToGameCenter = 0;
    /// False while the achievements service has not heard of the current state.
    bool SyncedInGameCenter = true;
    /// Added to an existing slot and not yet tested against its statistics.
    bool AddedInUpdate = false;

    static const FieldTable<DataAchievement>& fields();

    void init(int achievementDefId, bool isFinished, bool addedInUpdate = false);

    const DefAchievement& achievementDef() const;
    std::string getDescription() const;
    /// The statistic's value, capped at the goal.
    int getProgressValue() const;
    int getCurValueFromStats() const;
    int getDiff() const;
    void syncWithGameCenter();
};

} // namespace runevale
