/*
 * Creates quest records, finds their definitions and words their goals. The quest's type chooses
 * the table in which its id is looked up, so the id means nothing without the type. New quests
 * become active while there is room and otherwise wait in the table.
 */
#include "game/data/DataQuest.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"

#include <fmt/format.h>

namespace runevale {

// The type is qualified because the member of the same name hides it inside the struct.
void DataQuest::init(int questDefId, runevale::QuestType questType, bool isActive, bool isFinished) {
    *this = {.QuestDefId = questDefId, .QuestType = questType, .IsActive = isActive, .IsFinished = isFinished};
}

const DefQuest& DataQuest::questDef() const {
    switch (QuestType) {
    case runevale::QuestType::ENDLESS: return Globals::GameData->getEndlessQuestDef(QuestDefId);
    case runevale::QuestType::STORY: return Globals::GameData->getStoryQuestDef(QuestDefId);
    }
    // Reached when the stored number matches neither type, which an enum read from data can do.
    throw Error(fmt::format("DataQuest.questDef called, tried to look up quest def with def ID {} and a QuestType of "
                            "{}, but that quest type is not valid!",
                            QuestDefId, static_cast<int>(QuestType)));
}

std::string DataQuest::getDescriptionShort() const {
    const DefQuest& quest = questDef();
    const std::string goal = DefQuest::describeGoal(quest.gameStat(), quest.RequiredValue, CurrentValue);
    return quest.SingleGame ? Localize("quest_single_game") + " - " + goal : goal;
}

// Adds to the statistic on each call, so call it once per quest.
void DataQuest::markAsFinished() {
    IsFinished = true;
    Globals::PlayerData->modifyStat(GameStatType::QUESTS_COMPLETED, 1);
}

void addQuestIfMissing(QuestTable& table, QuestList& active, int questDefId, QuestType questType) {
    if (table.contains(questDefId))
        return;
    const auto quest = std::make_shared<DataQuest>();
    // The size is read before the quest joins the list: with a limit of 3, a third quest sees 2
    // and becomes active, a fourth sees 3 and does not.
    quest->init(questDefId, questType, std::ssize(active) < Constants::MAX_ACTIVE_QUESTS, false);
    // Table and active list are given the same object, so a change made through one shows in the
    // other.
    table.emplace(questDefId, quest);
    if (quest->IsActive)
        active.push_back(quest);
}

} // namespace runevale
