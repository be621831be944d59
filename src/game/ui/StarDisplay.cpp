/*
 * Turns a star of a stage into what the interface shows: its picture, its description and whether
 * it is still locked. The progress comes from the stage's data, and the time bonus from the active
 * slot's player.
 */
#include "game/ui/StarDisplay.h"

#include "Constants.h"
#include "Localize.h"
#include "Utils.h"
#include "game/Player.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr const char* NO_RECORD = "---";

} // namespace

Texture* starPicture(StageStarType star, bool earned, StarSize size) {
    // An earned small platinum star gives "stage_star_full_small_platinum", an unearned large one
    // of another kind "stage_star_empty_large".
    return themePicture(fmt::format("stage_star_{}_{}{}", earned ? "full" : "empty",
                                    size == StarSize::Small ? "small" : "large",
                                    star == StageStarType::PLATINUM ? "_platinum" : ""));
}

std::string describeStar(const DefStage& stage, StageStarType star) {
    // The enum's number is part of the text key, so renumbering StageStarType would select other
    // texts.
    const std::string token = fmt::format("stage_details_star_{}", static_cast<int>(star));
    const DataStage& progress = stage.stageData();
    switch (star) {
    case StageStarType::TIME_LIMIT: {
        const int limit = stage.TimeLimitS + Player::fromActiveSlot().StatTimeLimitBonusSeconds;
        // Both 0 and NO_BEST_TIME mean that there is no time to show yet.
        const bool hasBestTime = progress.BestTimeS > 0 && progress.BestTimeS < DataStage::NO_BEST_TIME;
        return Localize(token,
                        {{"[value]", Utils::formatTimeMinutesAndSeconds(limit)},
                         {"[time]", hasBestTime ? Utils::formatTimeMinutesAndSeconds(progress.BestTimeS) : NO_RECORD}});
    }
    case StageStarType::CHALLENGE: return Localize(token, {{"[details]", stage.challengeDetails()}});
    case StageStarType::PLATINUM: return Localize(token, {{"[details]", stage.platinumDesc()}});
    default:
        return Localize(token, {{"[score]", progress.HighScore > 0 ? std::to_string(progress.HighScore) : NO_RECORD}});
    }
}

// The finish star is never locked. Platinum is tested first because it depends on the number of
// stars, not on the finish star alone.
bool starIsLocked(const DataStage& progress, StageStarType star) {
    if (star == StageStarType::PLATINUM)
        return progress.starsEarned() < Constants::STARS_PER_STAGE;
    return star != StageStarType::FINISH_STAGE && !progress.StarFinishedStageEarned;
}

} // namespace runevale
