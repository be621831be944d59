/*
 * Links an achievement to the statistic it measures and supplies its name, description, icon and
 * progress. setGameStat() must run before gameStat() or getDescription(), which both read the
 * mGameStat it fills in. The progress and the icon need an active slot, as finished achievements
 * are kept per slot; the name depends on DefId alone.
 */
#include "game/defs/DefAchievement.h"

#include "Constants.h"
#include "engine/data/FieldTable.h"
#include "game/data/GameSave.h"
#include "game/defs/DefQuest.h"

#include <fmt/format.h>

namespace runevale {

RECORD_FIELDS(DefAchievement, DefId, ReferenceGameStatName, RequiredValue, AchievementPoints, GameCenterIdSuffix,
              GooglePlayId, InGooglePlay, InGameCenter, InSteam)

void DefAchievement::setGameStat() {
    const std::optional<GameStatType> stat = gameStatFromName(ReferenceGameStatName);
    // An unknown name throws here instead of leaving mGameStat at its zero value, which would pass
    // for a real statistic.
    if (!stat)
        throw Error(fmt::format("DefAchievement.SetGameStat tried to look up the game stat ID for game stat {} but "
                                "that is not a valid game stat name",
                                ReferenceGameStatName));
    mGameStat = *stat;
}

std::string DefAchievement::gameCenterId() const {
    return Constants::GAMECENTER_GAME_NAME + GameCenterIdSuffix;
}

DataAchievement& DefAchievement::achievementData() const {
    return activeSave().AchievementData.at(DefId);
}

std::string DefAchievement::getName() const {
    return text("achievement_name_", DefId);
}

std::string DefAchievement::getDescription(int curValue) const {
    return DefQuest::describeGoal(mGameStat, RequiredValue, curValue);
}

Texture* DefAchievement::getIconTexture() const {
    return themeTexture(achievementData().IsFinished ? "achievement_complete" : "achievement_incomplete");
}

} // namespace runevale
