#pragma once

#include "Common.h"
#include "game/QuestType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runevale {

class DefQuest;

/// A slot's progress on one quest.
struct DataQuest {
    int QuestDefId = 0;
    runevale::QuestType QuestType = runevale::QuestType::ENDLESS;
    int CurrentValue = 0;
    bool IsActive = false;
    bool IsFinished = false;
    /// The quest has been rotated out after it was finished.
    bool RewardsGiven = false;
    int NumGamesActive = 0;
    int SecondsActive = 0;
    /// Finished by paying gems.
    bool Purchased = false;

    static const FieldTable<DataQuest>& fields();

    void init(int questDefId, runevale::QuestType questType, bool isActive, bool isFinished);

    const DefQuest& questDef() const;
    std::string getDescriptionShort() const;
    /// Also counts the quest in the statistics, which can finish further quests.
    void markAsFinished();
};

/// Quest states by quest id. They are shared: the active list holds the very same objects.
using QuestTable = std::map<int, std::shared_ptr<DataQuest>>;
/// The active quests in slot order. An entry is null after a rotation that found no successor.
using QuestList = std::vector<std::shared_ptr<DataQuest>>;

/// Gives a quest that has no state yet an unfinished one, active while the list has room.
void addQuestIfMissing(QuestTable& table, QuestList& active, int questDefId, QuestType questType);

} // namespace runevale
