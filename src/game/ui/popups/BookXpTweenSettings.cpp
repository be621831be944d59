/*
 * Splits an award of experience into stretches, one per level it touches, then shares the
 * animation's time among them.
 */
#include "game/ui/popups/BookXpTweenSettings.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

#include <algorithm>

namespace runevale {

namespace {

double weightOf(const BookXpTweenSettings& segment) {
    return segment.TotalLevelRequiredXp > 0 ? static_cast<double>(segment.XpAwarded) / segment.TotalLevelRequiredXp : 0;
}

void shareTime(std::vector<BookXpTweenSettings>& segments, double totalSeconds) {
    double totalWeight = 0;
    for (const BookXpTweenSettings& segment : segments)
        totalWeight += weightOf(segment);
    // Fills of 0.4 and 0.25 of a bar share 1.3 seconds as 0.8 and 0.5. If no stretch gains
    // anything, the time is split evenly, which avoids dividing by zero.
    for (BookXpTweenSettings& segment : segments)
        segment.DurationS =
            totalWeight > 0 ? weightOf(segment) / totalWeight * totalSeconds : totalSeconds / segments.size();
}

} // namespace

std::vector<BookXpTweenSettings> BookXpTweenSettings::plan(int level, int xp, int xpAwarded, double totalSeconds) {
    if (level >= DefBonusBook::MAX_LEVEL)
        return {{.Level = level + 1}};

    std::vector<BookXpTweenSettings> segments;
    // The body runs at least once, so even an award of 0 yields a stretch. With 30 of 50 held and
    // 45 awarded, the first stretch gives 20 and leaves 0 needed; the next level, at 100, gets 25
    // and leaves 75. Whatever remains at the top level is dropped.
    do {
        const int required = Globals::GameData->getBonusBookLevelDef(++level).RequiredXp;
        const int needed = required - xp;
        const int given = std::min(xpAwarded, needed);
        segments.push_back({level, needed, needed - given, given, required});
        xpAwarded -= given;
        xp = 0;
    } while (xpAwarded > 0 && level < DefBonusBook::MAX_LEVEL);
    shareTime(segments, totalSeconds);
    return segments;
}

} // namespace runevale
