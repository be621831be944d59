/*
 * Moves quests and achievements forward as statistics change, and rewards and replaces finished
 * quests. createSortedQuestData has to come first: it files the open active quests under their
 * statistic, so that checkQuestProgress advances just the list that is affected, after which
 * updateQuests pays out and refills the slots. Quests keep a running value of their own, whereas
 * achievements are compared with the totals in StatsData, so a total must be updated before
 * checkAchievementProgress reads it. The battle settings choose which quest list of the active
 * save is used.
 */
#include "framework/QuestAndAchievementManager.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "analytics/flox/FloxLog.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/NotificationManager.h"
#include "game/GameSettings.h"
#include "game/defs/DefAchievement.h"
#include "game/defs/DefQuest.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

// updateQuests uses a slot number as an index into RotatedQuests, whose size is a plain number in
// the header; this ties it to the quest limit.
static_assert(std::tuple_size_v<RotatedQuests> == Constants::MAX_ACTIVE_QUESTS);

const GameSettings& battle() {
    return *Globals::CurrentGameSettings;
}

// Takes constant time but loses the order: removing index 1 from A B C D leaves A D C. The index
// then holds an element not yet visited, so a loop must stay on it. The list must not be empty.
template <class List>
void swapRemove(List& list, std::size_t index) {
    std::swap(list[index], list.back());
    list.pop_back();
}

template <class State>
void addActivity(State& state, int games, int seconds) {
    state.NumGamesActive = wrappingAdd(state.NumGamesActive, games);
    state.SecondsActive = wrappingAdd(state.SecondsActive, seconds);
}

/// Returns whether the change brings the quest to its goal.
bool advance(DataQuest& quest, int amount, bool isLarger) {
    // An increase is added up, a record is only compared. With a goal of 50, a value of 45 plus 5
    // finishes the quest, and so does a record of 50, but a record of 49 leaves CurrentValue as it
    // was.
    const int goal = quest.questDef().RequiredValue;
    if (!isLarger)
        quest.CurrentValue = wrappingAdd(quest.CurrentValue, amount);
    return (isLarger && amount >= goal) || quest.CurrentValue >= goal;
}

} // namespace

QuestAndAchievementManager::QuestAndAchievementManager(std::shared_ptr<GameSave> gameSave) {
    setActiveGameSave(std::move(gameSave));
}

// The achievement indexes hold raw pointers into the save, so they are rebuilt along with it. The
// save must not be null. Tracked quests stay as they are until createSortedQuestData runs.
void QuestAndAchievementManager::setActiveGameSave(std::shared_ptr<GameSave> gameSave) {
    mActiveGameSave = std::move(gameSave);
    indexAchievements();
}

QuestList& QuestAndAchievementManager::getActiveQuests() {
    return getActiveQuests(battle().GameMode, battle().Difficulty);
}

QuestList& QuestAndAchievementManager::getActiveQuests(GameModeType gameMode, int difficulty) {
    switch (gameMode) {
    case GameModeType::ENDLESS: return mActiveGameSave->ActiveEndlessQuests;
    case GameModeType::STORY: return mActiveGameSave->StoryDifficultyData.at(difficulty).ActiveQuests;
    // Cleared on each request, so nothing a caller adds through the reference lasts.
    case GameModeType::ARENA: mArenaQuests.clear(); return mArenaQuests;
    default:
        throw Error(fmt::format("QuestAndAchievementManager.getActiveQuests called but couldn't find an active quests "
                                "array for game mode {} and difficulty {}",
                                static_cast<int>(gameMode), difficulty));
    }
}

void QuestAndAchievementManager::createSortedQuestData() {
    if (!battle().HasQuests)
        return;
    // Emptied first, or a quest filed twice would advance twice for one change.
    mActiveQuestDataByGameStatType = {};
    for (const auto& quest : getActiveQuests())
        trackQuest(quest);
}

QuestList& QuestAndAchievementManager::trackedQuests(GameStatType stat) {
    return mActiveQuestDataByGameStatType.at(static_cast<std::size_t>(stat));
}

void QuestAndAchievementManager::trackQuest(const std::shared_ptr<DataQuest>& quest) {
    if (quest && !quest->IsFinished)
        trackedQuests(quest->questDef().gameStat()).push_back(quest);
}

bool QuestAndAchievementManager::checkQuestProgress(GameStatType stat, int modifyAmount, bool isLarger) {
    // A completion counts as a statistic and so comes back here, shrinking the tracked list: walk a copy.
    QuestList& tracked = trackedQuests(stat);
    QuestList pending = tracked;
    bool anyCompleted = false;
    for (std::size_t index = 0; index < pending.size();) {
        // A copy, not a reference: swapRemove overwrites this place in `pending`, and the quest is
        // still needed to find it in `tracked`.
        const std::shared_ptr<DataQuest> quest = pending[index];
        // A nested call may have finished the quest since the list was copied, and it must not
        // complete twice.
        if (!quest->IsFinished && advance(*quest, modifyAmount, isLarger)) {
            completeQuest(quest);
            anyCompleted = true;
        }
        if (!quest->IsFinished) {
            ++index;
            continue;
        }
        swapRemove(pending, index);
        // The nested call may also have removed it from `tracked` already, so not finding it is
        // normal.
        if (const auto entry = std::ranges::find(tracked, quest); entry != tracked.end())
            swapRemove(tracked, entry - tracked.begin());
    }
    return anyCompleted;
}

void QuestAndAchievementManager::completeQuest(const std::shared_ptr<DataQuest>& quest) {
    // Brings an overshoot back to the goal, such as 53 of 50 to 50, and fills in the value after a
    // record, which `advance` does not store.
    quest->CurrentValue = quest->questDef().RequiredValue;
    quest->markAsFinished();
    Utils::logInfo(fmt::format(
        "QuestAndAchievementManager.checkQuestProgress called, active quest with def ID {} is now completed",
        quest->QuestDefId));
    NotificationManager::getInstance().queueQuestCompleteNotification(quest);
}

// With finished quests worth 10 and 20 gems in slots 0 and 2, the result is true, false, true and
// 30 gems are awarded in one call. A slot counts as rotated even if no successor was left.
RotatedQuests QuestAndAchievementManager::updateQuests() {
    RotatedQuests rotated{};
    int reward = 0;
    QuestList& active = getActiveQuests();
    for (std::size_t index = 0; index < std::min(active.size(), rotated.size()); ++index) {
        auto& slot = active[index];
        if (!slot || !slot->IsFinished)
            continue;
        // Read before rotateQuest, which turns `slot` into another quest or null.
        reward += slot->questDef().RewardGems;
        rotated[index] = true;
        Utils::logInfo(fmt::format("Quest {} is finished, selecting new quest...", slot->QuestDefId));
        rotateQuest(slot, battle().GameMode, battle().Difficulty);
        trackQuest(slot);
    }
    if (reward > 0)
        Globals::PlayerData->awardGems(reward);
    return rotated;
}

// Replaces a quest that is already finished; any other slot, or an index out of range, is ignored.
// Unlike updateQuests it awards no gems and does not track the successor, and the caller names the
// mode and difficulty.
void QuestAndAchievementManager::updateQuestAfterPurchase(int slotIndex, GameModeType gameMode, int difficulty) {
    QuestList& active = getActiveQuests(gameMode, difficulty);
    if (slotIndex < 0 || slotIndex >= std::ssize(active))
        return;
    auto& slot = active[slotIndex];
    if (!slot || !slot->IsFinished)
        return;
    Utils::logInfo(fmt::format("Quest {} is finished due to purchasing, selecting new quest...", slot->QuestDefId));
    rotateQuest(slot, gameMode, difficulty);
}

// `slot` is an entry of the live list, so assigning to it changes that list; it must not be null.
// The successor is the first quest in the table that is neither finished nor active.
void QuestAndAchievementManager::rotateQuest(std::shared_ptr<DataQuest>& slot, GameModeType gameMode, int difficulty) {
    slot->RewardsGiven = true;
    const QuestTable& table = gameMode == GameModeType::ENDLESS
                                  ? mActiveGameSave->EndlessQuestData
                                  : mActiveGameSave->StoryDifficultyData.at(difficulty).QuestData;
    for (const auto& [id, successor] : table) {
        if (!successor->IsFinished && !successor->IsActive) {
            // Has to precede the assignment to `slot`, or it would switch off the successor.
            slot->IsActive = false;
            successor->IsActive = true;
            slot = successor;
            return;
        }
    }
    // A null entry keeps the other quests at their slot numbers until spliceOutNullActiveQuests
    // closes the gap.
    slot = nullptr;
}

void QuestAndAchievementManager::spliceOutNullActiveQuests(QuestList& quests) {
    std::erase(quests, nullptr);
}

void QuestAndAchievementManager::spliceOutNullActiveQuestsAllModes() {
    spliceOutNullActiveQuests(mActiveGameSave->ActiveEndlessQuests);
    for (int difficulty = 1; difficulty <= Constants::MAX_DIFFICULTY_AVAILABLE; ++difficulty)
        spliceOutNullActiveQuests(getActiveQuests(GameModeType::STORY, difficulty));
}

void QuestAndAchievementManager::resetSingleGameQuests() {
    if (!battle().HasQuests)
        return;
    for (const auto& quest : getActiveQuests())
        if (quest && !quest->IsFinished && quest->questDef().SingleGame)
            quest->CurrentValue = 0;
}

int QuestAndAchievementManager::numQuestsCompletedForDifficulty(int difficulty) const {
    int completed = 0;
    // Finishing is not enough: a quest counts once rotateQuest has marked its rewards as given.
    for (const auto& [id, quest] : mActiveGameSave->StoryDifficultyData.at(difficulty).QuestData)
        completed += quest->IsFinished && quest->RewardsGiven;
    return completed;
}

void QuestAndAchievementManager::indexAchievements() {
    mAchievementDataByGameStatType.clear();
    mAchievementDataByGameCenterId.clear();
    for (auto& [id, state] : mActiveGameSave->AchievementData) {
        const DefAchievement& achievement = state.achievementDef();
        // Finished achievements are left out of the statistic index but stay in the one by id,
        // where a sync can still be confirmed.
        if (!state.IsFinished)
            mAchievementDataByGameStatType[achievement.gameStat()].push_back(&state);
        if (achievement.InGameCenter || (achievement.InSteam && Constants::IS_STEAM))
            mAchievementDataByGameCenterId[achievement.gameCenterId()] = &state;
    }
}

/// Returns whether the achievement completed. `operation` is the name the log gives the caller.
bool QuestAndAchievementManager::testAchievement(DataAchievement& state, std::string_view operation) {
    const DefAchievement& achievement = state.achievementDef();
    DataStats& stats = mActiveGameSave->StatsData;
    // Cleared by each test, even one that falls short of the goal; recordAchievementSyncSuccess
    // sets it again.
    state.SyncedInGameCenter = false;
    if (stats.readValue(achievement.gameStat()) < achievement.RequiredValue)
        return false;

    state.IsFinished = true;
    stats.modifyValue(GameStatType::ACHIEVEMENT_POINTS, achievement.AchievementPoints);
    Utils::logInfo(fmt::format("QuestAndAchievementManager.{} called, achievement with def ID {} is now completed",
                               operation, achievement.DefId));
    if (Constants::LOG_ANALYTICS)
        FloxLog::logCustomAchievementComplete(achievement, state.NumGamesActive, state.SecondsActive);
    state.syncWithGameCenter();
    return true;
}

void QuestAndAchievementManager::checkAchievementProgress(GameStatType stat) {
    const auto entry = mAchievementDataByGameStatType.find(stat);
    if (!Constants::ALLOW_ACHIEVEMENTS || entry == mAchievementDataByGameStatType.end())
        return;

    auto& unfinished = entry->second;
    for (std::size_t index = 0; index < unfinished.size();) {
        if (testAchievement(*unfinished[index], "UpdateAchievementProgress"))
            swapRemove(unfinished, index);
        else
            ++index;
    }
    // Without an entry, later changes of this statistic return right after the lookup.
    if (unfinished.empty())
        mAchievementDataByGameStatType.erase(entry);
}

void QuestAndAchievementManager::checkAchievementProgressAddedInUpdate() {
    if (!Constants::ALLOW_ACHIEVEMENTS)
        return;

    int numMarked = 0;
    for (auto& [id, state] : mActiveGameSave->AchievementData) {
        if (!state.AddedInUpdate)
            continue;
        ++numMarked;
        // A save on the title screen can complete a play-time achievement before its slot is chosen.
        if (!state.IsFinished)
            testAchievement(state, "checkAchievementProgressAddedInUpdate");
        state.AddedInUpdate = false;
    }
    Utils::logInfo(fmt::format("QuestAndAchievementManager.checkAchievementProgressAddedInUpdate checked the progress "
                               "of {} achievements that were added in an update",
                               numMarked));
    // Achievements completed above are still in the statistic index, and testAchievement does not
    // ask whether one is finished, so they would earn their points again.
    indexAchievements();
}

void QuestAndAchievementManager::recordAchievementSyncSuccess(const std::string& achievementId) {
    const auto entry = mAchievementDataByGameCenterId.find(achievementId);
    if (entry == mAchievementDataByGameCenterId.end())
        return;
    entry->second->SyncedInGameCenter = true;
    Utils::logInfo(
        fmt::format("recordAchievementSyncSuccess marking achievement [{}] as synced with GameCenter", achievementId));
}

// The game is counted here and its seconds in updateStatsAfterBattle, so the two calls together
// make up one battle.
void QuestAndAchievementManager::updateStatsBeforeBattle() {
    addToActiveCounters(1, 0);
}

void QuestAndAchievementManager::updateStatsAfterBattle(int secondsPlayed) {
    addToActiveCounters(0, secondsPlayed);
}

void QuestAndAchievementManager::addToActiveCounters(int games, int seconds) {
    // A finished quest goes on counting while it is in the active list, whereas a finished
    // achievement stops.
    if (battle().HasQuests)
        for (const auto& quest : getActiveQuests())
            if (quest)
                addActivity(*quest, games, seconds);

    for (auto& [id, achievement] : mActiveGameSave->AchievementData)
        if (!achievement.IsFinished)
            addActivity(achievement, games, seconds);

    if (battle().GameMode == GameModeType::STORY)
        addActivity(mActiveGameSave->StoryDifficultyData.at(battle().Difficulty), games, seconds);
}

} // namespace runevale
