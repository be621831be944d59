#pragma once

#include "Common.h"
#include "game/data/DataQuest.h"
#include "game/data/DataStage.h"

namespace runevale {

/// A slot's progress in one story difficulty: its stages, its quests and its counters.
struct DataStoryDifficulty {
    int StoryDifficultyDefId = 0;
    bool IsUnlocked = false;
    bool BossDefeated = false;
    QuestTable QuestData;
    std::map<int, DataStage> StageData;
    QuestList ActiveQuests;
    int MostEnemiesKilledEndless = 0;
    int NumGamesActive = 0;
    int SecondsActive = 0;
    int NumEnemiesKilled = 0;

    static const FieldTable<DataStoryDifficulty>& fields();

    void init(int storyDifficultyDefId, bool isUnlocked);

    // Each gives the records of the game data that have no state yet their starting one.
    void addMissingQuests();
    void addMissingStages();
};

} // namespace runevale
