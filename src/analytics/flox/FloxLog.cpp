/*
 * Builds event names and property maps from game records and counters, then hands them to the
 * analytics service. Gameplay events go through `logEventWrapper`, which reads the active save to
 * mark expert play; system events and warnings call the service directly and leave the save alone.
 * Goals, finished difficulties and lost games share helpers, so that endless and arena, or quests
 * and achievements, report the same properties under different event names. Several helpers send
 * one combined event and then smaller ones in which a label is the property key and a number its
 * value. Nothing is kept between calls: mode and play time are read when the event is sent.
 */
#include "analytics/flox/FloxLog.h"

#include "GlobalAccess.h"
#include "analytics/flox/FloxGameMode.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/services/AnalyticsService.h"
#include "framework/DefDataManager.h"

#include <fmt/format.h>

namespace runevale {
namespace {

using Properties = AnalyticsService::Properties;

// Goals and both star events share this key, so that the same figure has the same name in each of
// them.
constexpr const char* PLAYING_TIME = "TotalPlayingTimeSeconds";
// The star whose completion also carries a time. Stars count from 1, so this is the second.
constexpr int TIME_LIMIT_STAR = 2;

AnalyticsService& service() {
    return runtime().service<AnalyticsService>();
}

// On an expert save the name gains a prefix: "zStar2StageComplete" goes out as
// "zzExpzStar2StageComplete", which keeps expert play apart from the rest. An active save is
// needed even for events that carry nothing from it.
void logEventWrapper(const std::string& eventName, const Properties& properties) {
    service().logEvent(activeSave().ExpertMode ? "zzExp" + eventName : eventName, properties);
}

int playingTime() {
    return activeSave().StatsData.readValue(GameStatType::PLAY_TIME);
}

// Def ID 7 becomes "ID_7". The result serves as a property value and, in `logGoal`, also as a key.
std::string idLabel(int defId) {
    return fmt::format("ID_{}", defId);
}

void logById(const std::string& eventName, int defId) {
    logEventWrapper(eventName, {{"ById", idLabel(defId)}});
}

/// A goal that was reached, and under its label how long that took.
void logGoal(const std::string& eventName, const std::string& label, Properties properties, int numGames, int seconds) {
    // The map is taken by value, so these additions do not reach the caller's copy.
    properties.insert({{"NumGamesActive", numGames}, {"NumSecondsActive", seconds}, {PLAYING_TIME, playingTime()}});
    logEventWrapper(eventName, properties);
    // The label is the key here. For quest 7 finished after 3 games,
    // "zQuestCompleteGamesActiveById" carries {"ID_7": 3}, beside the combined "zQuestComplete"
    // event.
    logEventWrapper(eventName + "GamesActiveById", {{label, numGames}});
    logEventWrapper(eventName + "SecondsActiveById", {{label, seconds}});
}

void logDifficultyComplete(const std::string& eventName, std::string_view mode, int difficulty, int playTimeSeconds,
                           int numUpgrades) {
    // Mode "ARENA" and difficulty 3 give "ARENA_3", the value of "ByMode" in the first event and
    // the key in the two that follow.
    const std::string label = fmt::format("{}_{}", mode, difficulty);
    logEventWrapper(eventName,
                    {{"ByMode", label}, {"PlayTimeSeconds", playTimeSeconds}, {"NumUpgradesPurchased", numUpgrades}});
    logEventWrapper(eventName + "PlayTimeSecondsByDifficulty", {{label, playTimeSeconds}});
    logEventWrapper(eventName + "UpgradesPurchasedByDifficulty", {{label, numUpgrades}});
}

void logGameOver(const std::string& eventName, int playTimeSeconds, int monstersDefeated, int damageDealt,
                 int wordsSpelled, int lettersUsed) {
    logEventWrapper(eventName, {{"PlayTimeSeconds", playTimeSeconds},
                                {"MonstersDefeated", monstersDefeated},
                                {"DamageDealt", damageDealt},
                                {"WordsSpelled", wordsSpelled},
                                {"LettersUsed", lettersUsed}});
}

} // namespace

void FloxLog::logEvent(std::string_view eventName, std::string_view customPropertyValue) {
    const std::string name(eventName);
    const std::string value =
        customPropertyValue.empty() ? FloxGameMode::GetGameMode() : std::string(customPropertyValue);
    // The name is used twice: "Foo" is sent as event "EventFoo" with the property key "Foo".
    logEventWrapper("Event" + name, {{name, value}});
}

void FloxLog::logTotal(std::string_view eventName, int value) {
    const std::string name(eventName);
    // Sent twice, to be read by mode or by metric. With mode label "ARENA", "GemsEarned" of 120
    // gives "StatGemsEarned" with {"ARENA": 120} and "Totals" with {"GemsEarned": 120}.
    logEventWrapper("Stat" + name, {{FloxGameMode::GetGameMode(), value}});
    logEventWrapper("Totals", {{name, value}});
}

void FloxLog::logMenuPurchase(std::string_view purchaseType, std::string_view playMode) {
    const std::string item(purchaseType);
    // An empty mode would make an empty property key, so the event by mode is left out. The total
    // below is sent either way.
    if (!playMode.empty())
        logEventWrapper("PurchaseMenuByMode", {{std::string(playMode), item}});
    logEventWrapper("PurchaseMenuTotal", {{"ItemType", item}});
}

void FloxLog::logMerchantPurchase(std::string_view purchaseType, int cost) {
    const std::string item(purchaseType);
    // Here the item is the key and the cost its value. In the event by mode the item becomes the
    // value, under the mode's label.
    logEventWrapper("PurchaseMerchantCostTotal", {{item, cost}});
    logEventWrapper("PurchaseMerchantByMode", {{FloxGameMode::GetGameMode(), item}});
    logEventWrapper("PurchaseMerchantTotal", {{"ItemType", item}});
}

void FloxLog::logVungleVideoWatch(bool userRequested) {
    logEventWrapper("zVungleVideoWatch", {{"WatchType", userRequested ? "UserRequested" : "Forced"}});
}

// Shares its event name with `logVungleVideoWatch`; only the "WatchType" value tells the two
// apart.
void FloxLog::logVungleVideoWatchForTreasureGuesses() {
    logEventWrapper("zVungleVideoWatch", {{"WatchType", "TreasureGuesses"}});
}

// Calls the service directly, so the name gets no expert prefix and no active save has to exist.
// The number is filed under the device type as its key.
void FloxLog::logSystemEventWithValue(std::string_view eventName, int value, std::string_view deviceType) {
    service().logEvent(fmt::format("System{}", eventName), {{std::string(deviceType), value}});
}

void FloxLog::logSystemEvent(std::string_view eventName, std::string_view deviceType) {
    // The event name is the key and the device type the value, unlike `logSystemEventWithValue`,
    // where the device type is the key.
    service().logEvent(fmt::format("System{}", eventName), {{std::string(eventName), std::string(deviceType)}});
}

void FloxLog::logWarning(std::string_view text) {
    service().logWarning(std::string(text));
}

void FloxLog::logCustomStoryQuestComplete(const DefStoryQuest& questDef, int numGamesActive, int timeActiveSeconds) {
    const std::string id = idLabel(questDef.DefId);
    // The quest's own ID is the label for the games and seconds events, while its story difficulty
    // appears only as "ByMode" in the combined event.
    logGoal("zQuestComplete", id, {{"ByMode", FloxGameMode::story(questDef.StoryDifficultyDefId)}, {"ById", id}},
            numGamesActive, timeActiveSeconds);
}

void FloxLog::logCustomStoryDifficultyComplete(const DefStoryDifficulty& storyDifficultyDef, int numGamesActive,
                                               int timeActiveSeconds, int numUpgradesPurchased) {
    const std::string mode = FloxGameMode::story(storyDifficultyDef.DefId);
    logGoal("zStoryDifficultyComplete", mode, {{"ByMode", mode}, {"NumUpgradesPurchased", numUpgradesPurchased}},
            numGamesActive, timeActiveSeconds);
    // `logGoal` splits out only games and seconds by label, so the upgrade count needs its own
    // event here.
    logEventWrapper("zStoryDifficultyCompleteUpgradesPurchasedById", {{mode, numUpgradesPurchased}});
}

void FloxLog::logCustomAchievementComplete(const DefAchievement& achievementDef, int numGamesActive,
                                           int timeActiveSeconds) {
    const std::string id = idLabel(achievementDef.DefId);
    logGoal("zAchievementComplete", id, {{"ById", id}}, numGamesActive, timeActiveSeconds);
}

void FloxLog::logCustomStoryQuestCompletePurchased(const DefStoryQuest& questDef) {
    logById("zQuestCompletePurchasedById", questDef.DefId);
}

void FloxLog::logCustomUpgradePurchased(const DefUpgrade& upgradeDef) {
    logById("zUpgradePurchasedById", upgradeDef.DefId);
}

void FloxLog::logCustomWeaponUpgradePurchased(const DefPremiumItem& premiumItemDef) {
    logById("zWeaponUpgradePurchasedById", premiumItemDef.DefId);
}

void FloxLog::logCustomBookPurchased(const DefBonusBook& bonusBookDef) {
    logById("zBookPurchasedById", bonusBookDef.DefId);
}

void FloxLog::logCustomBookNumBattles(const DefBonusBook& bonusBookDef) {
    logById("zBookNumBattlesById", bonusBookDef.DefId);
}

void FloxLog::logCustomSpecialItemPurchased(const DefSpecial& specialDef) {
    logById("zSpecialItemPurchasedById", specialDef.DefId);
}

void FloxLog::logCustomStageFailedStar(int star, const DefStage& stageDef) {
    logEventWrapper(fmt::format("zStar{}StageFailed", star),
                    {{"ByStage", formatStageName(stageDef.DefId)}, {PLAYING_TIME, playingTime()}});
}

void FloxLog::logCustomStageCompleteStar(int star, const DefStage& stageDef, const DataStage& stageData, int timeS) {
    // Both arrays are in star order, so a star's entry lies at star - 1: star 3 reads index 2.
    // `at` throws `std::out_of_range` for a star outside 1 to 4.
    const std::array completions{stageData.NumTimesCompletedStar1, stageData.NumTimesCompletedStar2,
                                 stageData.NumTimesCompletedStar3, stageData.NumTimesCompletedStar4};
    const std::array attempts{stageData.NumAttemptsBeforeCompletingStar1, stageData.NumAttemptsBeforeCompletingStar2,
                              stageData.NumAttemptsBeforeCompletingStar3, stageData.NumAttemptsBeforeCompletingStar4};
    // The count already includes this completion, so the first one reads 1. Were it raised after
    // this call, the first would read 0 and the second would be reported as the first.
    const bool isFirstTime = completions.at(star - 1) == 1;
    const std::string eventName = fmt::format("zStar{}StageComplete", star);
    const std::string stage = formatStageName(stageDef.DefId);

    Properties properties{{"ByStage", stage}, {PLAYING_TIME, playingTime()}};
    if (isFirstTime)
        properties["ByStageUnique"] = stage;
    // The callers for the other stars pass 0 as the time. This test keeps those zeros out of the
    // data.
    if (star == TIME_LIMIT_STAR)
        properties["TimeSeconds"] = timeS;
    logEventWrapper(eventName, properties);

    // The number of attempts goes out only with the first completion, so repeat completions of a
    // stage do not send it again.
    if (isFirstTime)
        logEventWrapper(eventName + "NumAttemptsBeforeCompleting", {{stage, attempts.at(star - 1)}});
    if (star == TIME_LIMIT_STAR)
        logEventWrapper(eventName + "TimeSecondsById", {{stage, timeS}});
}

void FloxLog::logCustomEndlessDifficultyComplete(int difficulty, int playTimeSeconds, int numUpgradesPurchased) {
    logDifficultyComplete("zEndlessDifficultyComplete", FloxGameMode::ENDLESS, difficulty, playTimeSeconds,
                          numUpgradesPurchased);
}

void FloxLog::logCustomArenaDifficultyComplete(int difficulty, int playTimeSeconds, int numUpgradesPurchased) {
    logDifficultyComplete("zArenaDifficultyComplete", FloxGameMode::ARENA, difficulty, playTimeSeconds,
                          numUpgradesPurchased);
}

void FloxLog::logCustomEndlessGameOver(int playTimeSeconds, int monstersDefeated, int damageDealt, int wordsSpelled,
                                       int lettersUsed) {
    logGameOver("zEndlessGameOver", playTimeSeconds, monstersDefeated, damageDealt, wordsSpelled, lettersUsed);
}

void FloxLog::logCustomArenaGameOver(int playTimeSeconds, int monstersDefeated, int damageDealt, int wordsSpelled,
                                     int lettersUsed) {
    logGameOver("zArenaGameOver", playTimeSeconds, monstersDefeated, damageDealt, wordsSpelled, lettersUsed);
}

// Pads to two digits: 7 gives "Stage_07", and 123 stays "Stage_123". Failed and completed stages
// both use it, so their labels match.
std::string FloxLog::formatStageName(int stageDefId) {
    return fmt::format("Stage_{:02}", stageDefId);
}

} // namespace runevale
