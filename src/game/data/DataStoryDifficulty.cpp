/*
 * Creates a difficulty's progress and fills it from the game data, adding only missing quests and
 * stages so that either step can be repeated later.
 */
#include "game/data/DataStoryDifficulty.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

void DataStoryDifficulty::init(int storyDifficultyDefId, bool isUnlocked) {
    *this = {};
    // The id must be set before the two calls below, which use it to select their definitions.
    StoryDifficultyDefId = storyDifficultyDefId;
    IsUnlocked = isUnlocked;
    addMissingQuests();
    addMissingStages();
}

void DataStoryDifficulty::addMissingQuests() {
    for (const DefStoryQuest* quest : Globals::GameData->getStoryQuestDefsForDifficulty(StoryDifficultyDefId))
        addQuestIfMissing(QuestData, ActiveQuests, quest->DefId, QuestType::STORY);
}

void DataStoryDifficulty::addMissingStages() {
    // Without this test, `init` would wipe the progress of a stage that already has a record.
    for (const DefStage* stage : Globals::GameData->getStagesForDifficulty(StoryDifficultyDefId))
        if (!StageData.contains(stage->DefId))
            StageData[stage->DefId].init(stage->DefId, stage->AutoUnlock);
}

} // namespace runevale
