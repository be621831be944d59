#pragma once

#include "Common.h"
#include "game/GameModeType.h"
#include "game/GameStatType.h"

namespace runevale {

struct DataStats;

/// Writes what a battle came to into the slot's records and the analytics.
class BattleRecords {
public:
    /// The bests and the high score of the endless or the arena mode; a story battle has none here.
    static void recordPersonalBests(GameModeType mode, const DataStats& stats, int score, int battleSeconds);
    /// Counts the playing time of the mode, and notes which menu its player goes back to.
    static void recordPlayTime(GameModeType mode, int playingSeconds);
    static void logTotals(const DataStats& stats, int playingSeconds, int battleSeconds, int bookXp);

    static void reportScore(int score, std::string_view leaderboard);
    /// Reports the slot's running total of a statistic.
    static void reportTotal(GameStatType stat, std::string_view leaderboard);
};

} // namespace runevale
