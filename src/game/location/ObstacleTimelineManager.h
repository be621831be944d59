#pragma once

#include "game/location/ObstacleTimelineData.h"

#include <deque>
#include <optional>

namespace runevale {

/// Hands out what the hero meets, one entry at a time: a stage's timeline once, any other over and over.
class ObstacleTimelineManager {
public:
    /// The stage's timeline in a story battle, else that of the mode at `difficulty`.
    static const ObstacleTimelineData& timelineFor(int difficulty);

    ObstacleTimelineManager();
    void dispose();

    /// Nothing once a stage's timeline is used up.
    std::optional<ObstacleTimelineEntry> getNextObstacle();
    /// The difficulty whose timeline comes next.
    int curDifficulty() const { return mCurDifficulty; }

private:
    void appendTimeline();

    std::deque<ObstacleTimelineEntry> mObstacles;
    int mCurDifficulty;
    bool mFinished = false;
};

} // namespace runevale
