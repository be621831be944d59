#pragma once

#include "game/defs/DefBase.h"
#include "game/location/ObstacleTimelineData.h"

namespace runevale {

struct DataStoryDifficulty;

/// One difficulty of the story, with the roads of the endless and arena modes.
class DefStoryDifficulty : public DefBase {
public:
    int DefId = 0;
    std::string TimelineStringEndless;
    std::string TimelineStringArena;

    static const FieldTable<DefStoryDifficulty>& fields();

    /// Rounds an amount of gems down to a figure that looks deliberate; the larger, the coarser.
    static int roundValue(int gems);

    // Run once, as the game data loads.
    void parseTimelines();
    void setNumStages(int count) { mNumStages = count; }

    std::string name() const;
    int numStages() const { return mNumStages; }
    int numQuestsAvailable() const;
    /// The timeline of the current mode, which must be endless or arena.
    const ObstacleTimelineData& timelineData() const;
    std::string gameCenterLeaderboardNameHighScore() const;
    DataStoryDifficulty& storyDifficultyData() const;

private:
    ObstacleTimelineData mTimelineDataEndless;
    ObstacleTimelineData mTimelineDataArena;
    int mNumStages = 0;
};

} // namespace runevale
