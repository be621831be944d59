// How play moves the profile on: statistics, gems and the story.

#include "framework/PlayerDataManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/ui/PopupManager.h"
#include "game/GameSettings.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/popups/PopupShowTextInfo.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int STORY_DIFFICULTY = 1;
constexpr int FIRST_COMIC = 1;
constexpr int FINAL_COMIC = 7;

// Needs a running game scene; the callers here test `CurrentlyInBattle` first.
DataStats& battleStats() {
    return Globals::GameSceneInstance->Stats;
}

// `std::invoke` accepts a member function as well as a data member, so one loop serves counts and
// flags. Stages with 3, 2 and 0 normal stars give 5. An unknown difficulty makes `at` throw.
template <class Count>
int sumOverStages(const GameSave& save, int difficulty, Count count) {
    int sum = 0;
    for (const auto& [id, stage] : save.StoryDifficultyData.at(difficulty).StageData)
        sum += std::invoke(count, stage);
    return sum;
}

} // namespace

// The slot's total is raised first, because the achievement check at the end is given just the
// name of the statistic and not the amount. Quests and the challenge receive the amount itself,
// and a challenge whose limit is already exceeded is no longer updated.
void PlayerDataManager::modifyStat(GameStatType stat, int amount) {
    ActiveGameSave->StatsData.modifyValue(stat, amount);
    if (Globals::CurrentlyInBattle) {
        GameSettings& battle = *Globals::CurrentGameSettings;
        battleStats().modifyValue(stat, amount);
        if (battle.HasQuests)
            tracker().checkQuestProgress(stat, amount);
        if (battle.StarType == StageStarType::CHALLENGE && !battle.ChallengeRestrictedValueExceeded)
            battle.updateStoryChallengeProgress(stat, amount);
    }
    tracker().checkAchievementProgress(stat);
}

bool PlayerDataManager::modifyStatIfLarger(GameStatType stat, int newValue) {
    const bool recordBeaten = ActiveGameSave->StatsData.writeValueIfLarger(stat, newValue);
    if (recordBeaten)
        tracker().checkAchievementProgress(stat);
    // The battle keeps a best of its own. With a slot record of 50 and a battle best of 30, a
    // value of 40 returns false and yet advances the quests.
    if (Globals::CurrentlyInBattle && battleStats().writeValueIfLarger(stat, newValue) &&
        Globals::CurrentGameSettings->HasQuests)
        tracker().checkQuestProgress(stat, newValue, true);
    return recordBeaten;
}

// Smaller values are recorded for the battle as well, but no quest is told of them.
void PlayerDataManager::modifyStatIfSmaller(GameStatType stat, int newValue) {
    if (ActiveGameSave->StatsData.writeValueIfSmaller(stat, newValue))
        tracker().checkAchievementProgress(stat);
    if (Globals::CurrentlyInBattle)
        battleStats().writeValueIfSmaller(stat, newValue);
}

// The balance is changed directly, while the earned total goes through `modifyStat` so that
// quests, the challenge and achievements can count it.
void PlayerDataManager::awardGems(int numGems) {
    ActiveGameSave->Gems = wrappingAdd(ActiveGameSave->Gems, numGems);
    modifyStat(GameStatType::GEMS_EARNED, numGems);
}

int PlayerDataManager::numStarsEarnedForDifficulty(int difficulty) const {
    return sumOverStages(*ActiveGameSave, difficulty, &DataStage::normalStarsEarned);
}

int PlayerDataManager::numPlatinumStarsEarnedForDifficulty(int difficulty) const {
    return sumOverStages(*ActiveGameSave, difficulty, &DataStage::StarPlatinumEarned);
}

int PlayerDataManager::numStagesCompletedForDifficulty(int difficulty) const {
    return sumOverStages(*ActiveGameSave, difficulty, &DataStage::StarFinishedStageEarned);
}

void PlayerDataManager::checkAndUnlockFinalComic() {
    const int numStages = Globals::GameData->getStoryDifficultyDef(STORY_DIFFICULTY).numStages();
    // Every stage needs its platinum star: 19 out of 20 set nothing. Once the flag is set, the
    // stars are not counted again.
    if (!ActiveGameSave->flagIsSet(FlagType::ALL_STARS_EARNED) &&
        numPlatinumStarsEarnedForDifficulty(STORY_DIFFICULTY) == numStages)
        ActiveGameSave->setFlag(FlagType::ALL_STARS_EARNED);
}

// The flag outranks the stages. Otherwise the highest comic among finished stages counts: finished
// stages with comics 2 and 4 give 4, and no finished stage gives the first comic.
int PlayerDataManager::highestComicIdUnlocked() const {
    if (ActiveGameSave->flagIsSet(FlagType::ALL_STARS_EARNED))
        return FINAL_COMIC;
    int highest = FIRST_COMIC;
    for (const auto& [id, stage] : ActiveGameSave->StoryDifficultyData.at(STORY_DIFFICULTY).StageData)
        if (stage.StarFinishedStageEarned)
            highest = std::max(highest, stage.stageDef().ComicId);
    return highest;
}

bool PlayerDataManager::checkAndUnlockDifficulty() {
    const GameSettings& battle = *Globals::CurrentGameSettings;
    // The scene is asked in story mode alone; in other modes the method ends without touching the
    // story data.
    if (battle.GameMode != GameModeType::STORY || !Globals::GameSceneInstance->unlockNextDifficulty())
        return false;

    ActiveGameSave->StoryDifficultyData.at(battle.Difficulty).BossDefeated = true;
    Utils::logInfo(fmt::format("PlayerDataManager.CheckForUnlockDifficulty - highest difficulty available [{}] is "
                               "already unlocked, so doing nothing",
                               Constants::MAX_DIFFICULTY_AVAILABLE));
    // The wording depends on whether this very battle unlocked expert mode, so that must be
    // settled in the battle's settings before this call.
    const char* token = battle.ExpertModeJustUnlocked ? "boss_defeated" : "boss_defeated_expert_already_unlocked";
    PopupManager::getInstance().enqueue<PopupShowTextInfo>(
        std::make_shared<PopupDataShowTextInfo>(Localize(token), PopupTweenType::SLIDE_RIGHT_TO_LEFT), true);
    return false;
}

} // namespace runevale
