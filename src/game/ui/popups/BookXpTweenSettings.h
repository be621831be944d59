#pragma once

#include <vector>

namespace runevale {

/// One stretch of a book's experience bar: from where it stands to the next level, or to the end of the award.
struct BookXpTweenSettings {
    /// The level that the bar fills toward.
    int Level = 0;
    /// The experience still needed for that level, before and after.
    int StartRequiredXp = 0;
    int EndRequiredXp = 0;
    int XpAwarded = 0;
    int TotalLevelRequiredXp = 0;
    double DurationS = 0;

    /// The stretches by which an award raises a book. They share the time by how much of a bar each fills. A book at
    /// the top level gets a single empty one.
    static std::vector<BookXpTweenSettings> plan(int level, int xp, int xpAwarded, double totalSeconds);
};

} // namespace runevale
