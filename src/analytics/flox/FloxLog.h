/*
 * Gives game code one static call for each kind of analytics event, so there is no object to
 * create and no state to set up. Callers pass definition records and plain numbers; the
 * implementation turns them into labels and adds mode and play time itself where an event needs
 * them. The numbered star methods fix the star and forward to a private pair that does the work.
 */
#pragma once

#include "Common.h"

#include <string>
#include <string_view>

namespace runevale {

// Only references to these types are used below, even in the inline methods, so their definitions
// need not be included here.
struct DataStage;
class DefAchievement;
class DefBonusBook;
class DefPremiumItem;
class DefSpecial;
class DefStage;
class DefStoryDifficulty;
class DefStoryQuest;
class DefUpgrade;

/// Turns play into analytics events. Callers test `Constants::LOG_ANALYTICS` first: this class does not.
class FloxLog {
public:
    /// Without a value the event carries the label of the current game mode.
    static void logEvent(std::string_view eventName, std::string_view customPropertyValue = {});
    // The value is sent under the current mode and again in the shared "Totals" event, with
    // `eventName` as its key there.
    static void logTotal(std::string_view eventName, int value);
    // Without a play mode only the total by item is sent.
    static void logMenuPurchase(std::string_view purchaseType, std::string_view playMode = {});
    static void logMerchantPurchase(std::string_view purchaseType, int cost);
    static void logVungleVideoWatch(bool userRequested);
    static void logVungleVideoWatchForTreasureGuesses();
    // `value` is stored under the device type, so the type must be a usable property key.
    static void logSystemEventWithValue(std::string_view eventName, int value, std::string_view deviceType);
    static void logSystemEvent(std::string_view eventName, std::string_view deviceType);
    /// Passes a warning to the service as it stands.
    static void logWarning(std::string_view text);

    // Games and seconds are sent together and once more separately under the quest's ID. The total
    // play time is read from the active save.
    static void logCustomStoryQuestComplete(const DefStoryQuest& questDef, int numGamesActive, int timeActiveSeconds);
    static void logCustomStoryDifficultyComplete(const DefStoryDifficulty& storyDifficultyDef, int numGamesActive,
                                                 int timeActiveSeconds, int numUpgradesPurchased);
    static void logCustomAchievementComplete(const DefAchievement& achievementDef, int numGamesActive,
                                             int timeActiveSeconds);

    // Unlike `logCustomStoryQuestComplete`, this sends only the def ID: no games, seconds or mode.
    static void logCustomStoryQuestCompletePurchased(const DefStoryQuest& questDef);
    static void logCustomUpgradePurchased(const DefUpgrade& upgradeDef);
    static void logCustomWeaponUpgradePurchased(const DefPremiumItem& premiumItemDef);
    static void logCustomBookPurchased(const DefBonusBook& bonusBookDef);
    static void logCustomBookNumBattles(const DefBonusBook& bonusBookDef);
    static void logCustomSpecialItemPurchased(const DefSpecial& specialDef);

    /// One of each per star: finish, time limit, challenge, platinum.
    static void logCustomStageFailedStar1(const DefStage& stageDef, const DataStage&) {
        logCustomStageFailedStar(1, stageDef);
    }
    // The stage data is accepted but not read, since a failure reports only the stage and the
    // total play time.
    static void logCustomStageFailedStar2(const DefStage& stageDef, const DataStage&) {
        logCustomStageFailedStar(2, stageDef);
    }
    static void logCustomStageFailedStar3(const DefStage& stageDef, const DataStage&) {
        logCustomStageFailedStar(3, stageDef);
    }
    static void logCustomStageFailedStar4(const DefStage& stageDef, const DataStage&) {
        logCustomStageFailedStar(4, stageDef);
    }
    /// Call these after raising the star's completion count. Only the time limit reports the time.
    static void logCustomStageCompleteStar1(const DefStage& stageDef, const DataStage& stageData) {
        logCustomStageCompleteStar(1, stageDef, stageData, 0);
    }
    static void logCustomStageCompleteStar2(const DefStage& stageDef, const DataStage& stageData, int timeS) {
        logCustomStageCompleteStar(2, stageDef, stageData, timeS);
    }
    // The 0 stands for "no time" and is dropped, because only star 2 sends its time.
    static void logCustomStageCompleteStar3(const DefStage& stageDef, const DataStage& stageData) {
        logCustomStageCompleteStar(3, stageDef, stageData, 0);
    }
    static void logCustomStageCompleteStar4(const DefStage& stageDef, const DataStage& stageData) {
        logCustomStageCompleteStar(4, stageDef, stageData, 0);
    }

    // The difficulty becomes part of a label, such as "ENDLESS_3", and that label is also the key
    // of the two events with single figures.
    static void logCustomEndlessDifficultyComplete(int difficulty, int playTimeSeconds, int numUpgradesPurchased);
    static void logCustomArenaDifficultyComplete(int difficulty, int playTimeSeconds, int numUpgradesPurchased);
    static void logCustomEndlessGameOver(int playTimeSeconds, int monstersDefeated, int damageDealt, int wordsSpelled,
                                         int lettersUsed);
    static void logCustomArenaGameOver(int playTimeSeconds, int monstersDefeated, int damageDealt, int wordsSpelled,
                                       int lettersUsed);

    static std::string formatStageName(int stageDefId);

private:
    /// Stars count from 1.
    static void logCustomStageFailedStar(int star, const DefStage& stageDef);
    // `star` must be from 1 to 4, or the look-up of its counts throws. `timeS` matters only for
    // star 2.
    static void logCustomStageCompleteStar(int star, const DefStage& stageDef, const DataStage& stageData, int timeS);
};

} // namespace runevale
