/*
 * Turns a finished battle's figures into personal bests, play time, analytics totals and
 * leaderboard scores. Personal bests are kept for arena and endless play only, and a score goes
 * from there to the leaderboard just when it beats the stored one. The mode decides which save
 * record, statistic and leaderboard receive a value; whatever is neither story nor arena counts as
 * endless.
 */
#include "game/scenes/game/BattleRecords.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "analytics/flox/FloxLog.h"
#include "analytics/flox/FloxTotalMetricType.h"
#include "framework/PlayerDataManager.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "game/GameSettings.h"

#include <fmt/format.h>

namespace runevale {
namespace {

using enum GameStatType;
using Metric = FloxTotalMetricType;

// Pairs the name a total is logged under with the statistic it is read from. The two can differ:
// NUM_SPELLS_USED goes out as SWAPS_CLICKED.
constexpr std::pair<const char*, GameStatType> LOGGED_TOTALS[] = {
    {Metric::GEMS_EARNED, GEMS_EARNED},
    {Metric::ENEMIES_KILLED, ENEMIES_KILLED},
    {Metric::WORDS_PLAYED, WORDS_PLAYED},
    {Metric::SWAPS_CLICKED, NUM_SPELLS_USED},
    {Metric::PALINDROMES, PALINDROMES_SPELLED},
    {Metric::ASC_WORDS, ASCENDING_WORDS_SPELLED},
    {Metric::DESC_WORDS, DESCENDING_WORDS_SPELLED},
    {Metric::NO_VOWEL_WORDS, WORDS_NO_VOWELS},
    {Metric::DOUBLE_LETTER_WORDS, WORDS_DOUBLE_LETTERS},
    {Metric::WORDS_END_WITH_S, WORDS_ENDING_IN_S},
    {Metric::CRYSTALS_USED, CRYSTALS_USED},
    {Metric::OVERKILL_DAMAGE, OVERKILL_DAMAGE},
    {Metric::DAMAGE_DEALT, DAMAGE_DEALT},
    {Metric::DAMAGE_TAKEN, PLAYER_DAMAGE_TAKEN},
    {Metric::HP_HEALED, HP_HEALED},
    {Metric::LETTERS_USED, LETTERS_USED},
    {Metric::ATTACKS_DODGED, NUM_ATTACKS_DODGED},
    {Metric::CRITICAL_ATTACKS, NUM_CRITICAL_ATTACKS},
    {Metric::SHIELDS_USED, SHIELD_BONUS_USED},
    {Metric::DAMAGE_BOOSTS_USED, DAMAGE_BONUS_USED},
    {Metric::STEAL_HEALTH_BOOSTS_USED, STEAL_HEALTH_BONUS_USED},
};

void recordHighScore(bool isArena, int score) {
    // Stores the score and tells whether it was a record in one step. With 500 stored, a score of
    // 400 ends here, without a flag or a report.
    if (!Globals::PlayerData->modifyStatIfLarger(isArena ? HIGH_SCORE_ARENA : HIGH_SCORE_ENDLESS, score))
        return;
    Globals::CurrentGameSettings->NewHighScore = true;
    Utils::logInfo(fmt::format("Player got a new high score [{} points] in {} mode so will report to GameCenter", score,
                               isArena ? "arena" : "endless"));
    BattleRecords::reportScore(score, isArena ? GameCenterLeaderboardType::ARENA_HIGH_SCORE
                                              : GameCenterLeaderboardType::ENDLESS_HIGH_SCORE);
}

} // namespace

void BattleRecords::recordPersonalBests(GameModeType mode, const DataStats& stats, int score, int battleSeconds) {
    if (mode == GameModeType::STORY)
        return;
    const bool isArena = mode == GameModeType::ARENA;
    const int monsters = stats.readValue(ENEMIES_KILLED);
    const int damage = stats.readValue(DAMAGE_DEALT);
    const int words = stats.readValue(WORDS_PLAYED);
    const int letters = stats.readValue(LETTERS_USED);

    GameSave& save = *Globals::PlayerData->ActiveGameSave;
    // The cast gives both branches the common base type, so `bests` refers to the record inside
    // the save and the updates below land there.
    PersonalBests& bests = isArena ? static_cast<PersonalBests&>(save.ArenaData) : save.EndlessData;
    bests.updateMostMonstersDefeated(monsters);
    bests.updateMostDamageDone(damage);
    bests.updateMostWordsSpelled(words);
    bests.updateMostLettersUsed(letters);
    bests.updateHighestScore(score);
    if (Constants::LOG_ANALYTICS) {
        // Both functions need the same signature to be chosen between here, with the arguments in
        // the order of the call below.
        const auto log = isArena ? FloxLog::logCustomArenaGameOver : FloxLog::logCustomEndlessGameOver;
        log(battleSeconds, monsters, damage, words, letters);
    }
    recordHighScore(isArena, score);
}

void BattleRecords::recordPlayTime(GameModeType mode, int playingSeconds) {
    // Story play returns before the flags below, so only arena and endless battles send the menu
    // to its mode select screen.
    if (mode == GameModeType::STORY)
        return Globals::PlayerData->modifyStat(STORY_MODE_PLAY_TIME_SECONDS, playingSeconds);
    const bool isArena = mode == GameModeType::ARENA;
    // SceneMainMenu reads this flag when it picks its first screen; the second flag says which
    // mode was played.
    Globals::GoToModeSelectScreen = true;
    (isArena ? Globals::GoToModeSelectArena : Globals::GoToModeSelectEndless) = true;
    Globals::PlayerData->modifyStat(isArena ? ARENA_MODE_PLAY_TIME_SECONDS : ENDLESS_MODE_PLAY_TIME_SECONDS,
                                    playingSeconds);
}

void BattleRecords::logTotals(const DataStats& stats, int playingSeconds, int battleSeconds, int bookXp) {
    // A statistic added to the table is logged without further code; the three totals after the
    // loop come from the arguments because `stats` is not their source.
    for (const auto& [name, stat] : LOGGED_TOTALS)
        FloxLog::logTotal(name, stats.readValue(stat));
    FloxLog::logTotal(Metric::SECONDS_SURVIVED, playingSeconds);
    FloxLog::logTotal(Metric::SECONDS_PLAY_TIME, battleSeconds);
    FloxLog::logTotal(Metric::BOOK_XP_EARNED, bookXp);
}

void BattleRecords::reportScore(int score, std::string_view leaderboard) {
    Globals::GameCenterMgr->reportScoreForCategory(score,
                                                   GameCenterLeaderboardType::getLeaderboardTypeName(leaderboard));
}

// Reports the running total in the active save, not the figure of a single battle, so the save has
// to include the battle before this is called.
void BattleRecords::reportTotal(GameStatType stat, std::string_view leaderboard) {
    reportScore(Globals::PlayerData->ActiveGameSave->StatsData.readValue(stat), leaderboard);
}

} // namespace runevale
