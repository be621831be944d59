/*
 * Checks what the player is asked to reach and how it is counted: quests, achievements, score
 * values and the categories of statistics. `checkGoals` runs three independent checks over the
 * same registry, and each adds its findings to `problems` and goes on. Much of the work is on
 * references to statistics, which must exist, be raised where they are used, or be among those
 * that are scored.
 */
#include "Constants.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "tools/gamedata/Checks.h"
#include "tools/gamedata/Requirements.h"

#include <algorithm>
#include <set>

namespace runevale::gamedata {
namespace {

using enum GameStatType;

/// Old saves are migrated by this id.
constexpr int MIGRATED_ACHIEVEMENT = 4;

/// Points for any other statistic would show in the breakdown without ever having been added to the score.
constexpr GameStatType SCORED[] = {ENEMIES_KILLED,
                                   NUM_CRITICAL_ATTACKS,
                                   DAMAGE_DEALT,
                                   BOSSES_KILLED,
                                   NUM_WORDS_SPELLED_3_LETTERS,
                                   NUM_WORDS_SPELLED_4_LETTERS,
                                   NUM_WORDS_SPELLED_5_LETTERS,
                                   NUM_WORDS_SPELLED_6_LETTERS,
                                   NUM_WORDS_SPELLED_7_LETTERS,
                                   NUM_WORDS_SPELLED_8_LETTERS,
                                   NUM_WORDS_SPELLED_9_LETTERS,
                                   NUM_WORDS_SPELLED_10_LETTERS,
                                   NUM_WORDS_SPELLED_11_LETTERS,
                                   NUM_WORDS_SPELLED_12_LETTERS,
                                   NUM_WORDS_SPELLED_13_LETTERS,
                                   NUM_WORDS_SPELLED_14_LETTERS,
                                   NUM_WORDS_SPELLED_15_LETTERS,
                                   OVERKILL_DAMAGE,
                                   NUM_ENTIRE_ROWS_MATCHED,
                                   NUM_ENTIRE_COLUMNS_MATCHED,
                                   NUM_CORNER_LETTERS_USED,
                                   PALINDROMES_SPELLED,
                                   ASCENDING_WORDS_SPELLED,
                                   DESCENDING_WORDS_SPELLED,
                                   CRYSTALS_USED,
                                   WORDS_NO_VOWELS,
                                   WORDS_ENDING_IN_S,
                                   WORDS_DOUBLE_LETTERS,
                                   MINIBOSSES_KILLED,
                                   CHALLENGE_ENEMIES_KILLED};

// The part that both quest sheets share. A reward of 0 gems is allowed, but a goal below 1 is not,
// as it would be reached before play began.
void checkQuest(const Place& row, const DefQuest& quest) {
    requireStatIcon(row, quest.gameStat());
    requireAtLeast(row, "RequiredValue", quest.RequiredValue, 1);
    requireAtLeast(row, "RewardGems", quest.RewardGems, 0);
}

void checkQuests(const DefDataManager& data, Problems& problems) {
    for (const auto& [id, quest] : data.mEndlessQuestDefs)
        checkQuest(problems.row("endless_quests", id), quest);
    for (const auto& [id, quest] : data.mStoryQuestDefs) {
        checkQuest(problems.row("story_quests", id), quest);
        // Only story quests are held to this. Endless quests may use statistics that the story
        // never raises.
        requireStoryStat(problems.row("story_quests", id), quest.ReferenceGameStatName);
    }
    // With fewer rows than this, the active quests could not all be different ones. The problem
    // concerns the sheet as a whole, so it names no row.
    requireAtLeast(problems.sheet("story_quests"), "the number of quests", data.mStoryQuestDefs.size(),
                   Constants::MAX_ACTIVE_QUESTS);
}

void checkAchievements(const DefDataManager& data, Problems& problems) {
    // First and last are the same, so exactly one id is asked for. Other ids are free.
    requireIds(problems.sheet("achievements"), data.mAchievementDefs, MIGRATED_ACHIEVEMENT, MIGRATED_ACHIEVEMENT);
    std::set<std::string> suffixes;
    for (const auto& [id, achievement] : data.mAchievementDefs) {
        const Place row = problems.row("achievements", id);
        requireStoryStat(row, achievement.ReferenceGameStatName);
        row.require(achievement.gameStat() != ACHIEVEMENT_POINTS,
                    "achievements are never tested against their own points");
        requireAtLeast(row, "RequiredValue", achievement.RequiredValue, 1);
        // `insert` tells whether the suffix was new. The first row to use one passes and each
        // later row with it is reported. An empty suffix counts like any other, so two empty ones
        // clash.
        row.require(suffixes.insert(achievement.GameCenterIdSuffix).second,
                    "another achievement has the same GameCenterIdSuffix");
    }
}

void checkStatistics(const DefDataManager& data, Problems& problems) {
    // Score rows are keyed by the statistic's number, so there must be one for each number from 0
    // to `NUM_STATS` - 1 and none besides.
    requireOnlyIds(problems.sheet("scores"), data.mScoreDefs, 0, NUM_STATS - 1);
    for (const auto& [id, score] : data.mScoreDefs) {
        // A row with 0 points passes for any statistic. An id outside the range is reported above,
        // and here is merely not found in `SCORED`.
        problems.row("scores", id)
            .require(score.ScoreValue == 0 || std::ranges::count(SCORED, static_cast<GameStatType>(id)) > 0,
                     "words are not scored by this statistic, so its ScoreValue must be 0");
    }
    for (const auto& [id, category] : data.mStatCategoryDefs) {
        // The column's raw text is split here instead of using `gameStatIds()`, so that a report
        // can quote the piece as it was written.
        for (const std::string& piece : split(category.GameStatIdsString, ",")) {
            const int stat = textToInt(piece);
            problems.row("stat_categories", id)
                .require(trim(piece) == std::to_string(stat) && stat >= 0 && stat < NUM_STATS,
                         fmt::format("'{}' is no statistic's id", piece));
        }
    }
}

} // namespace

void checkGoals(const DefDataManager& data, Problems& problems) {
    // The three have the same signature, so a new check of that form needs only to be added to
    // this list.
    for (const auto check : {checkQuests, checkAchievements, checkStatistics})
        check(data, problems);
}

} // namespace runevale::gamedata
