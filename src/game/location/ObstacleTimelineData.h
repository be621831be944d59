#pragma once

#include "game/location/ObstacleTimelineEntry.h"

#include <string_view>
#include <vector>

namespace runevale {

/// What the hero meets in one battle, in order, parsed from a text such as "E, E4, S+, $, M, b2, G".
///
/// E, b, B and C are an enemy, a miniboss, a boss and a challenge enemy, each with an optional id; $ is a chest, M the
/// merchant and G the closing gem sack. Each S+ makes the random enemies after it stronger. Other tokens are ignored.
struct ObstacleTimelineData {
    static constexpr int NO_THRESHOLD = -1;

    std::vector<ObstacleTimelineEntry> Timeline;
    /// Of all four kinds.
    int NumEnemies = 0;
    int EnemiesBeforeStrength2 = NO_THRESHOLD;
    int EnemiesBeforeStrength3 = NO_THRESHOLD;
    int EnemiesBeforeStrength4 = NO_THRESHOLD;

    ObstacleTimelineData() = default;
    explicit ObstacleTimelineData(std::string_view text);

    /// The character that stands for a kind in the text. The shopkeeper has none, and gives '\0'.
    static char letterOf(ObstacleType type);
};

} // namespace runevale
