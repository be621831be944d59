/*
 * Turns the battle's figures into the rows of the results window and decides whether the next
 * stage can be offered. The rows draw on the battle scene and the current settings, so they have
 * to be built while the scene still exists and before the settings are reset. The offer needs the
 * settings and the next stage's progress.
 */
#include "game/ui/screens/gameOver/BattleResults.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/tiles/WordDetails.h"
#include "game/ui/StarDisplay.h"

#include <algorithm>

namespace runevale {
namespace {

/// What the modes without stages add to the results.
constexpr std::pair<const char*, GameStatType> TOTALS[] = {
    {"results_arena_monsters_defeated", GameStatType::ENEMIES_KILLED},
    {"results_arena_damage_dealt", GameStatType::DAMAGE_DEALT},
    {"results_arena_words_spelled", GameStatType::WORDS_PLAYED},
    {"results_arena_letters_used", GameStatType::LETTERS_USED},
};

std::string bestWordText() {
    const auto& words = CurrentBattle::board().WordDetailsInstance().wordsPlayed();
    // Compares by damage alone. Of several equal highest values the first in the container's order
    // wins: 12, 30, 30 picks the second entry.
    const auto best = std::ranges::max_element(words, {}, [](const auto& played) { return played.second; });
    // With no words played, `best` is the end iterator and must not be dereferenced, so that test
    // comes first. A best word without damage counts as no word.
    if (best == words.end() || best->second <= 0)
        return Localize("results_no_words_spelled");
    return Localize("results_best_word_value", {{"[word]", best->first}, {"[damage]", best->second}});
}

std::string markedIfBest(const std::string& value, bool isNewBest) {
    return isNewBest ? value + " " + Localize("results_new_best") : value;
}

int gemsEarned(const SceneGame& battle, const GameSettings& settings) {
    // Two of the four amounts are kept by the scene and two by the settings: 3 + 2 + 5 + 1 makes a
    // total of 11.
    return battle.Stats.readValue(GameStatType::GEMS_EARNED_FROM_ENEMY_KILLS) + battle.gemsEarnedGemSack() +
           settings.StoryGemsEarnedFromStar + settings.GemsEarnedFromTreasure;
}

} // namespace

StatsGroup battleResultRows() {
    const SceneGame& battle = *Globals::GameSceneInstance;
    const GameSettings& settings = *Globals::CurrentGameSettings;

    StatsGroup rows;
    rows.addEntry(Localize("results_best_word"), bestWordText());
    // A failed try at the time-limit star falls through to the time survived, as there is no
    // finishing time to show.
    if (settings.stageAtStar(StageStarType::TIME_LIMIT) && settings.FinishedStage)
        rows.addEntry(
            Localize("results_time_limit"),
            markedIfBest(Utils::formatTimeMinutesAndSeconds(battle.finishedStarElapsedTimeS()), settings.NewBestTime));
    else
        rows.addEntry(Localize("results_time_survived"),
                      Utils::formatTimeMinutesAndSeconds(battle.actualPlayTimeSeconds()));
    if (settings.HasScoring)
        rows.addEntry(Localize("results_score"), markedIfBest(std::to_string(settings.Score), settings.NewHighScore));
    rows.addEntry(Localize("results_gems_earned_total"), gemsEarned(battle, settings));
    // A story battle has three rows, or four with a score. The other modes get these four on top.
    if (settings.GameMode != GameModeType::STORY)
        for (const auto& [token, stat] : TOTALS)
            rows.addEntry(Localize(token), battle.Stats.readValue(stat));
    return rows;
}

bool nextStageIsOnOffer() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    // No stage at all and no following stage both end in false.
    const DefStage* next = settings.StageDef ? settings.StageDef->nextStageDef() : nullptr;
    if (!next)
        return false;
    const DataStage& progress = next->stageData();
    // A win just now is enough by itself. After a loss, the next stage may still be open from
    // before.
    if (settings.StarType == StageStarType::FINISH_STAGE)
        return settings.FinishedStage || progress.IsUnlocked;
    // For the other stars the next stage must have been finished once, and this star must not be
    // locked there.
    return progress.StarFinishedStageEarned && !starIsLocked(progress, settings.StarType);
}

} // namespace runevale
