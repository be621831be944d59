/*
 * Feeds the battle its obstacles from a queue that is filled one whole timeline at a time. The
 * constructor loads the first, and outside STORY mode taking the last entry loads the next.
 */
#include "game/location/ObstacleTimelineManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "framework/DefDataManager.h"
#include "game/GameSettings.h"

#include <fmt/format.h>

namespace runevale {
namespace {

std::string describe(const std::deque<ObstacleTimelineEntry>& entries) {
    std::string text;
    for (int index = 0; const ObstacleTimelineEntry& entry : entries) {
        const char letter = ObstacleTimelineData::letterOf(entry.ObstacleType);
        if (!letter)
            Utils::logError(
                fmt::format("ObstacleTimelineManager had an unexpected obstacle type of {} at mObstacles[{}]",
                            static_cast<int>(entry.ObstacleType), index));
        text += letter;
        // An enemy with id 4 is logged as "E4", a random one as plain "E".
        if (entry.EnemyDefId != ObstacleTimelineEntry::NO_DEF_ID)
            text += std::to_string(entry.EnemyDefId);
        text += ' ';
        ++index;
    }
    return text;
}

} // namespace

const ObstacleTimelineData& ObstacleTimelineManager::timelineFor(int difficulty) {
    // When a stage is set, the difficulty has no influence on the result.
    const DefStage* stage = Globals::CurrentGameSettings->StageDef;
    return stage ? stage->timelineData() : Globals::GameData->getStoryDifficultyDef(difficulty).timelineData();
}

ObstacleTimelineManager::ObstacleTimelineManager() : mCurDifficulty(Globals::CurrentGameSettings->Difficulty) {
    appendTimeline();
    Utils::logInfo("OBSTACLE TIMELINE: " + describe(mObstacles));
}

void ObstacleTimelineManager::dispose() {
    Utils::logInfo("ObstacleTimelineManager.dispose() doing clean up...");
    mObstacles.clear();
}

void ObstacleTimelineManager::appendTimeline() {
    const auto& entries = timelineFor(mCurDifficulty).Timeline;
    mObstacles.insert(mObstacles.end(), entries.begin(), entries.end());
    // Already moves on to the timeline after this one. At the maximum it stays put, so that
    // timeline then repeats.
    if (mCurDifficulty < Constants::MAX_DIFFICULTY_AVAILABLE)
        ++mCurDifficulty;
    mFinished = Globals::CurrentGameSettings->GameMode == GameModeType::STORY;
}

std::optional<ObstacleTimelineEntry> ObstacleTimelineManager::getNextObstacle() {
    if (mObstacles.empty())
        return std::nullopt;
    // Copied, because pop_front destroys the element.
    const ObstacleTimelineEntry entry = mObstacles.front();
    mObstacles.pop_front();
    // Refilled now rather than on the next call, which would find the queue empty and report the
    // end.
    if (mObstacles.empty() && !mFinished)
        appendTimeline();
    return entry;
}

} // namespace runevale
