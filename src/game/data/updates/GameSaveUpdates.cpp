/*
 * Brings the slots of an older profile up to a target version, one version at a time. Update takes
 * each slot in turn, makes it the active one and lets updateSlot run the table's steps in
 * ascending order. Steps change the slot directly and also act through profile(), which is why the
 * active slot matters. The account's version is raised only after every slot is done, so all slots
 * start from the same stored version.
 */
#include "game/data/updates/GameSaveUpdates.h"

#include "GlobalAccess.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"

#include <fmt/format.h>

namespace runevale {

namespace {

// The steps are history: the ids they name are those of the releases they were written for.
constexpr int PREMIUM_SHOP_STAGE = 5;
constexpr int FIRST_BOSS_STAGE = 23;
constexpr int STAGE_AFTER_FIRST_BOSS = 36;
constexpr int REPLACED_BOSS = 2;
constexpr int RETIRED_DIFFICULTY = 2;
constexpr int RETUNED_ACHIEVEMENT = 4;
constexpr int FIRST_CHARACTER = 1;

// Throws when difficulty 1 is absent; the save audit demands that it exists.
DataStoryDifficulty& story(GameSave& save) {
    return save.StoryDifficultyData.at(1);
}

// A stage without a state counts as unfinished, and the contains test keeps at() from throwing.
bool hasFinishStar(GameSave& save, int stageId) {
    const auto& stages = story(save).StageData;
    return stages.contains(stageId) && stages.at(stageId).StarFinishedStageEarned;
}

// The version only labels the log lines and has no influence on what is added.
void addMissingAchievements(GameSave& save, int version) {
    for (const int id : save.addMissingAchievements(true))
        Utils::logInfo(fmt::format(
            "GameSaveUpdates.updateTo{} - found new achievement with def ID [{}] so adding data for it", version, id));
}

// Empty places are removed before the missing quests are added, so the active list holds no null
// entries at that point.
void tidyStoryQuests(GameSave& save) {
    std::erase(story(save).ActiveQuests, nullptr);
    story(save).addMissingQuests();
}

void addNewPremiumItems(GameSave& save) {
    save.addMissingPremiumItems();
    profile().checkPremiumStoreItemUnlocks();
}

void resetKeyBindings(GameSave& save) {
    save.initKeyBindings();
}

// Creates the premium item states before the store's flags are dealt with, and adds missing stages
// before one of them is unlocked.
void updateTo2(GameSave& save) {
    save.initPremiumItemData();
    if (hasFinishStar(save, PREMIUM_SHOP_STAGE))
        save.setFlag(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP);
    profile().initPremiumStorePurchasedFlag();

    story(save).addMissingStages();
    // Players already past stage 23 get stage 36 opened here, as they earned the finish star
    // before this step. It relies on addMissingStages above, because at() needs the stage's state
    // to exist.
    if (hasFinishStar(save, FIRST_BOSS_STAGE))
        story(save).StageData.at(STAGE_AFTER_FIRST_BOSS).IsUnlocked = true;
    // The index operator creates the state if the slot has none; an existing one is reset, so its
    // old counts are dropped.
    save.BossData[REPLACED_BOSS].init(REPLACED_BOSS, 0, 0, 0, 0, 0);

    if (const auto retired = save.StoryDifficultyData.find(RETIRED_DIFFICULTY);
        retired != save.StoryDifficultyData.end()) {
        // Only the quests of the retired difficulty go. Its own entry and its stage results stay.
        retired->second.ActiveQuests.clear();
        retired->second.QuestData.clear();
    }
    tidyStoryQuests(save);
    addMissingAchievements(save, 2);
}

// The counters ending in 4 belong to the platinum star and are cleared along with it, in every
// difficulty. The total is zeroed as well, or it would still count stars that no stage has.
void clearPlatinumStars(GameSave& save) {
    for (auto& [difficultyId, difficulty] : save.StoryDifficultyData) {
        for (auto& [stageId, stage] : difficulty.StageData) {
            stage.StarPlatinumEarned = false;
            stage.NumAttemptsBeforeCompletingStar4 = 0;
            stage.NumTimesCompletedStar4 = 0;
        }
    }
    save.StatsData.writeValue(GameStatType::PLATINUM_STARS_EARNED, 0);
}

void introduceCharactersAndWeaponLevels(GameSave& save) {
    save.StatsData.writeValue(GameStatType::WEAPON_UPGRADES_PURCHASED, 0);
    for (auto& [id, item] : save.PremiumItemData)
        item.CurrentLevel = 0;
    // Chosen first: the states that are added take their equipped mark from the choice.
    save.EquippedPremiumItems.EquippedCharacter = FIRST_CHARACTER;
    // Must also precede the loop below, which fetches the state of each non-default item with
    // at().
    save.addMissingPremiumItems();

    if (!profile().premiumStorePurchased())
        for (const auto& [id, item] : Globals::GameData->getPremiumItemDefs())
            if (!item.IsDefault)
                save.PremiumItemData.at(id).IsUnlocked = false;
    // Runs after the loop has locked items again; called earlier, its unlocks would be undone by
    // that loop.
    profile().checkPremiumStoreItemUnlocks();
}

void updateTo4(GameSave& save) {
    // One more than the games already played: a slot with 41 games gets 42.
    save.NextNumGamesToShowVungleAd = wrappingAdd(save.StatsData.readValue(GameStatType::NUM_GAMES_PLAYED), 1);
    for (auto& [id, achievement] : save.AchievementData)
        achievement.LastValueWhenSyncedToGameCenter = 0;
    clearPlatinumStars(save);
    addMissingAchievements(save, 4);
    introduceCharactersAndWeaponLevels(save);
    tidyStoryQuests(save);
    save.LongestWordData = {};
    save.BestWordData = {};
    save.BestWordDataWithBonuses = {};
    // Has to stay behind introduceCharactersAndWeaponLevels, which reads this same flag. Set
    // earlier, it would make the relocking of premium items be skipped.
    profile().setPremiumStorePurchased();
}

/// Version 5 brought three slots, which the loader makes; a slot itself did not change.
void updateTo5(GameSave&) {}

// The mode itself is switched off for the slot, while the unlock is recorded on the profile when
// stage 23 was finished.
void updateTo6(GameSave& save) {
    save.ExpertMode = false;
    if (hasFinishStar(save, FIRST_BOSS_STAGE)) {
        profile().unlockExpertMode();
        Utils::logInfo("GameSaveUpdates.updateTo6 - player has finished stage 23 before, so unlocking expert mode!");
    }
}

void updateTo8(GameSave& save) {
    addMissingAchievements(save, 8);
    save.StatsData.writeValue(GameStatType::NUM_TIMES_SPELLED_SPECIAL_WORD_1, 0);
    save.StatsData.writeValue(GameStatType::NUM_TIMES_SPELLED_SPECIAL_WORD_2, 0);
}

// Marks the achievement only while it is unfinished; one already earned, or absent from the slot,
// is left as it is.
void updateTo10(GameSave& save) {
    const auto retuned = save.AchievementData.find(RETUNED_ACHIEVEMENT);
    if (retuned != save.AchievementData.end() && !retuned->second.IsFinished)
        retuned->second.AddedInUpdate = true;
}

/// The step that leads to each version.
const std::map<int, void (*)(GameSave&)> STEPS = {
    {2, updateTo2},   {3, addNewPremiumItems},  {4, updateTo4},           {5, updateTo5},
    {6, updateTo6},   {7, resetKeyBindings},    {8, updateTo8},           {9, resetKeyBindings},
    {10, updateTo10}, {11, addNewPremiumItems}, {12, addNewPremiumItems},
};

// Runs the step for version + 1 on each pass, so going from 3 to 6 runs steps 4, 5 and 6. Each
// version up to the target needs an entry in the table, even if nothing changes, as with 5.
void updateSlot(GameSave& save, int storedVersion, int targetVersion) {
    for (int version = storedVersion; version < targetVersion; ++version) {
        const auto step = STEPS.find(version + 1);
        if (step == STEPS.end())
            Utils::logError(fmt::format("GameSaveUpdates - attempting to update from version [{}] to version [{}] but "
                                        "no function exists to handle that update",
                                        storedVersion, version + 1));

        Utils::logInfo(
            fmt::format("GameSaveUpdates - updating from version [{}] to version [{}]", version, version + 1));
        step->second(save);
        Globals::ResetRatePrompt = true;
        Utils::logInfo(fmt::format("GameSaveUpdates - finished updating to version [{}]", version + 1));
    }
}

} // namespace

// Equal or newer versions return at once, leaving the active slot untouched. After an update slot
// 0 is active.
void GameSaveUpdates::Update(DataAccount& accountData, const GameSaves& gameSaves, int updateToVersionNumber) {
    const int storedVersion = accountData.SaveFileVersion;
    if (storedVersion >= updateToVersionNumber) {
        Utils::logInfo(fmt::format("GameSaveUpdates - game save already at current version [{}]", storedVersion));
        return;
    }

    Utils::logInfo(fmt::format("GameSaveUpdates - game save version [{}] will be updated to current version [{}]",
                               storedVersion, updateToVersionNumber));
    for (const auto& save : gameSaves) {
        Utils::logInfo(fmt::format("GameSaveUpdates - updating save data in slot [{}]...", save->SaveSlotIndex));
        // Done before the steps run, because several of them call profile() for flags and unlocks.
        profile().setActiveGameSave(save->SaveSlotIndex);
        updateSlot(*save, storedVersion, updateToVersionNumber);
    }
    // Written after the loop; if a step throws, the account still carries its old version.
    accountData.SaveFileVersion = updateToVersionNumber;
    Utils::logInfo(
        fmt::format("GameSaveUpdates - finished updating, now at current version [{}]", updateToVersionNumber));
    profile().setActiveGameSave(0);
}

} // namespace runevale
