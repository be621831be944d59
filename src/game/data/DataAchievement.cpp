/*
 * Measures progress on one achievement and reports it to the achievements service. The record
 * keeps only the definition's id and some bookkeeping: the definition is looked up in the game
 * data and the current value read from the active save on each call, so both must be in place
 * first.
 */
#include "game/data/DataAchievement.h"

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/gameCenter/GameCenterManagerBase.h"

#include <algorithm>

namespace runevale {

void DataAchievement::init(int achievementDefId, bool isFinished, bool addedInUpdate) {
    *this = {.AchievementDefId = achievementDefId, .IsFinished = isFinished, .AddedInUpdate = addedInUpdate};
}

const DefAchievement& DataAchievement::achievementDef() const {
    return Globals::GameData->getAchievementDef(AchievementDefId);
}

std::string DataAchievement::getDescription() const {
    return achievementDef().getDescription(getCurValueFromStats());
}

int DataAchievement::getProgressValue() const {
    return std::min(getCurValueFromStats(), achievementDef().RequiredValue);
}

int DataAchievement::getCurValueFromStats() const {
    return Globals::PlayerData->ActiveGameSave->StatsData.readValue(achievementDef().gameStat());
}

// Subtracts in double, where the difference of two ints cannot overflow.
int DataAchievement::getDiff() const {
    return toInt(static_cast<double>(getCurValueFromStats()) - LastValueWhenSyncedToGameCenter);
}

void DataAchievement::syncWithGameCenter() {
    const DefAchievement& achievement = achievementDef();
    // A double, so that the division below keeps its fraction: 3 of 8 gives 37.5, where integer
    // division would give 0.
    const double value = getCurValueFromStats();
    // Compared before dividing: a goal of 0 has no percentage, and that of a huge value would wrap.
    if (value >= achievement.RequiredValue)
        Globals::GameCenterMgr->reportAchievementComplete(achievement, *this);
    else
        Globals::GameCenterMgr->reportAchievementProgress(achievement, *this,
                                                          toInt(value / achievement.RequiredValue * 100));
}

} // namespace runevale
