/*
 * Ties a quest to the statistic it measures, and gives the icon, goal text and skip price that
 * follow from it. setGameStat() must run before the quest's icon is asked for, as mGameStat
 * otherwise holds the enum's zero value. The static methods take a statistic directly and need no
 * quest.
 */
#include "game/defs/DefQuest.h"

#include "Constants.h"
#include "Localize.h"
#include "engine/data/FieldTable.h"

#include <fmt/format.h>

namespace runevale {

namespace {

// Cannot be 0, which is a real picture number. For the same reason a statistic left out at the end
// of the table would silently get picture 0.
constexpr int NO_ICON = -1;

/// By statistic id.
constexpr int ICON_NUMBERS[NUM_STATS] = {
    28, 1,  2,  64, 4,  65, 5,  6,  3,  7,  // from 0
    8,  2,  9,  -1, -1, 10, 11, 12, 13, 0,  // from 10
    -1, 4,  65, 66, 75, 77, 3,  3,  3,  3,  // from 20
    3,  3,  3,  3,  3,  16, 0,  0,  14, -1, // from 30
    9,  14, 0,  3,  68, 71, 72, 67, 10, 4,  // from 40
    15, 24, -1, 16, 17, 2,  73, 3,  18, 18, // from 50
    74, 3,  70, 69, 20, 21, 23, 22, 19, 14, // from 60
    25, 26, 27, 21, 0,  0,  11, 0,  0,  0,  // from 70
    76, 29, 30, 31, 32, 33, 34, 35, 36, 37, // from 80
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47, // from 90
    48, 49, 50, 51, 52, 53, 4,  54, 55, 56, // from 100
    57, 58, 59, 60, 61, 2,  12, 62, 63, 63, // from 110
    63, 63, 63, 63, 63, 63, 63, 78, 79, 79, // from 120
    79,                                     // from 130
};

} // namespace

RECORD_FIELDS(DefQuest, DefId, ReferenceGameStatName, RequiredValue, SingleGame, RewardGems)

void DefQuest::setGameStat() {
    const std::optional<GameStatType> stat = gameStatFromName(ReferenceGameStatName);
    // Unlike an optional unlock or challenge statistic, a quest cannot do without one, so a bad
    // name raises an error.
    if (!stat)
        throw Error(fmt::format("DefQuest.setGameStat tried to look up the game stat ID for game stat {} but that is "
                                "not a valid game stat name",
                                ReferenceGameStatName));
    mGameStat = *stat;
}

int DefQuest::skipQuestCost() const {
    return toInt(RewardGems * Constants::QUEST_BUY_COST_MULTIPLIER);
}

Texture* DefQuest::getIconTexture() const {
    return getIconTextureStatic(mGameStat);
}

Texture* DefQuest::getIconTextureStatic(GameStatType stat) {
    const std::optional<int> number = iconNumber(stat);
    if (!number)
        throw Error(fmt::format("DefQuest.getIconTexture for game stat {} but there is no icon for that game stat",
                                static_cast<int>(stat)));
    return themeTexture("quest_type_", *number);
}

std::optional<int> DefQuest::iconNumber(GameStatType stat) {
    const int id = static_cast<int>(stat);
    // The range test must come before the table is indexed. Statistic 12 gives picture 9, while 13
    // has none.
    if (id < 0 || id >= NUM_STATS || ICON_NUMBERS[id] == NO_ICON)
        return std::nullopt;
    return ICON_NUMBERS[id];
}

std::string DefQuest::describeGoal(GameStatType stat, int requiredValue, int curValue) {
    // A goal of exactly 1 has its own wording.
    const std::string goal =
        text(requiredValue == 1 ? "quest_type_desc_single_" : "quest_type_desc_", static_cast<int>(stat));
    // Subtracting as double keeps extreme values from overflowing an int. A goal of 10 at 4 leaves
    // 6; progress past the goal gives a negative number.
    const double remaining = static_cast<double>(requiredValue) - curValue;
    return fillPlaceholders(goal, {{"[value]", requiredValue}, {"[progress]", curValue}, {"[remaining]", remaining}});
}

} // namespace runevale
