/*
 * Serves the data of one story difficulty: its name, quests, leaderboard, save entry and obstacle
 * timelines. The timeline strings must go through parseTimelines before timelineData can hand out
 * their parsed form, which it picks by the current game mode.
 */
#include "game/defs/DefStoryDifficulty.h"

#include "Globals.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "game/GameSettings.h"
#include "game/data/GameSave.h"

#include <fmt/format.h>

namespace runevale {

namespace {

struct Rounding {
    int from;
    int step;
};

// Ordered from the largest threshold down, because roundValue stops at the first one reached. So
// 1234 meets 1000 and becomes 1200, 487 meets 250 and becomes 475, and 4 meets none and stays 4.
constexpr Rounding ROUNDINGS[] = {{50000, 1000}, {1000, 100}, {500, 50}, {250, 25}, {5, 5}};

} // namespace

RECORD_FIELDS(DefStoryDifficulty, DefId, TimelineStringEndless, TimelineStringArena)

int DefStoryDifficulty::roundValue(int gems) {
    for (const auto [from, step] : ROUNDINGS) {
        if (gems >= from)
            return gems - gems % step;
    }
    return gems;
}

void DefStoryDifficulty::parseTimelines() {
    mTimelineDataEndless = ObstacleTimelineData(TimelineStringEndless);
    mTimelineDataArena = ObstacleTimelineData(TimelineStringArena);
}

std::string DefStoryDifficulty::name() const {
    return text("difficulty_name_", DefId);
}

int DefStoryDifficulty::numQuestsAvailable() const {
    return static_cast<int>(Globals::GameData->getStoryQuestDefsForDifficulty(DefId).size());
}

const ObstacleTimelineData& DefStoryDifficulty::timelineData() const {
    const GameModeType mode = Globals::CurrentGameSettings->GameMode;
    if (mode == GameModeType::ENDLESS)
        return mTimelineDataEndless;
    if (mode == GameModeType::ARENA)
        return mTimelineDataArena;
    throw Error(fmt::format("DefStoryDifficulty get timelineData called but current game mode is {} and we don't have "
                            "timeline data for that mode",
                            static_cast<int>(mode)));
}

std::string DefStoryDifficulty::gameCenterLeaderboardNameHighScore() const {
    return GameCenterLeaderboardType::getLeaderboardTypeName(GameCenterLeaderboardType::STORY_HIGH_SCORE +
                                                             std::to_string(DefId));
}

// Gives a mutable reference into the active save, so changes land there; the entry must already
// exist, since at() creates none.
DataStoryDifficulty& DefStoryDifficulty::storyDifficultyData() const {
    return activeSave().StoryDifficultyData.at(DefId);
}

} // namespace runevale
