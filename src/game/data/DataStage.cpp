/*
 * Keeps a stage's progress and reaches the numbered fields of a star through one table of member
 * pointers, which the accessors by star share.
 */
#include "game/data/DataStage.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

#include <array>

namespace runevale {

namespace {

struct StarFields {
    bool DataStage::*Earned;
    int DataStage::*Attempts;
    int DataStage::*Completions;
};

// Indexed by the numeric value of `StageStarType`, so the rows must stay in the order of that
// enum.
constexpr std::array<StarFields, 4> STARS = {{
    {&DataStage::StarFinishedStageEarned, &DataStage::NumAttemptsBeforeCompletingStar1,
     &DataStage::NumTimesCompletedStar1},
    {&DataStage::StarTimeLimitEarned, &DataStage::NumAttemptsBeforeCompletingStar2, &DataStage::NumTimesCompletedStar2},
    {&DataStage::StarChallengeEarned, &DataStage::NumAttemptsBeforeCompletingStar3, &DataStage::NumTimesCompletedStar3},
    {&DataStage::StarPlatinumEarned, &DataStage::NumAttemptsBeforeCompletingStar4, &DataStage::NumTimesCompletedStar4},
}};

// `at` throws for a value outside 0 to 3; a negative one turns into a huge index and throws as
// well.
const StarFields& fieldsOf(StageStarType star) {
    return STARS.at(static_cast<std::size_t>(star));
}

} // namespace

void DataStage::init(int stageDefId, bool isUnlocked) {
    *this = {.StageDefId = stageDefId, .IsUnlocked = isUnlocked};
}

const DefStage& DataStage::stageDef() const {
    return Globals::GameData->getStageDef(StageDefId);
}

// Each bool adds 0 or 1, so finish and challenge without the time limit give 2.
int DataStage::normalStarsEarned() const {
    return StarFinishedStageEarned + StarTimeLimitEarned + StarChallengeEarned;
}

int DataStage::starsEarned() const {
    return normalStarsEarned() + StarPlatinumEarned;
}

// The range test comes first, so a value outside the table gives false and never reaches the
// throwing `at`.
bool DataStage::starEarned(StageStarType star) const {
    return static_cast<std::size_t>(star) < STARS.size() && this->*fieldsOf(star).Earned;
}

void DataStage::setStarEarned(StageStarType star) {
    this->*fieldsOf(star).Earned = true;
}

int& DataStage::numAttemptsBeforeCompleting(StageStarType star) {
    return this->*fieldsOf(star).Attempts;
}

int& DataStage::numTimesCompleted(StageStarType star) {
    return this->*fieldsOf(star).Completions;
}

} // namespace runevale
