#pragma once

#include "Common.h"
#include "game/GameStatType.h"
#include "game/data/DataQuest.h"

#include <array>

namespace runevale {

class GameSave;
struct DataAchievement;
enum class GameModeType : int;

/// For each of the active quest slots, whether its quest was finished and rotated out.
using RotatedQuests = std::array<bool, 3>;

/// Advances, completes and rotates the quests and achievements of the active slot. Both are indexed
/// by statistic, so that a change costs only the goals that depend on it.
class QuestAndAchievementManager {
public:
    explicit QuestAndAchievementManager(std::shared_ptr<GameSave> gameSave);

    void setActiveGameSave(std::shared_ptr<GameSave> gameSave);

    /// The live list for the mode and difficulty of the current battle settings.
    QuestList& getActiveQuests();
    /// The live list; the arena's is always empty.
    QuestList& getActiveQuests(GameModeType gameMode, int difficulty);

    void createSortedQuestData();
    /// Returns whether a quest completed. With `isLarger` the amount is a new record, not an increase.
    bool checkQuestProgress(GameStatType stat, int modifyAmount, bool isLarger = false);
    RotatedQuests updateQuests();
    void updateQuestAfterPurchase(int slotIndex, GameModeType gameMode, int difficulty);
    void spliceOutNullActiveQuests(QuestList& quests);
    void spliceOutNullActiveQuestsAllModes();
    void resetSingleGameQuests();
    int numQuestsCompletedForDifficulty(int difficulty) const;

    void checkAchievementProgress(GameStatType stat);
    void checkAchievementProgressAddedInUpdate();
    void recordAchievementSyncSuccess(const std::string& achievementId);

    void updateStatsBeforeBattle();
    void updateStatsAfterBattle(int secondsPlayed);

private:
    void indexAchievements();
    bool testAchievement(DataAchievement& state, std::string_view operation);
    void completeQuest(const std::shared_ptr<DataQuest>& quest);
    void trackQuest(const std::shared_ptr<DataQuest>& quest);
    QuestList& trackedQuests(GameStatType stat);
    void rotateQuest(std::shared_ptr<DataQuest>& slot, GameModeType gameMode, int difficulty);
    void addToActiveCounters(int games, int seconds);

    /// Shared, so that the achievement indexes never outlive the states they point at.
    std::shared_ptr<GameSave> mActiveGameSave;
    std::map<GameStatType, std::vector<DataAchievement*>> mAchievementDataByGameStatType;
    std::map<std::string, DataAchievement*> mAchievementDataByGameCenterId;
    std::array<QuestList, NUM_STATS> mActiveQuestDataByGameStatType;
    QuestList mArenaQuests;
};

} // namespace runevale
