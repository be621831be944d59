/*
 * Runs the game against fake analytics, adverts, sharing, rating and leaderboard services, and
 * checks what is sent to them and how their reports come back. `launch` installs the fakes and
 * starts the game; a test then calls a manager under `Globals`, lets a fake report an outcome and
 * looks at the recorded calls. Several services do their work when the app returns to the
 * foreground, which `leaveAndComeBack` brings about. A recurring rule is that a callback runs
 * once, however many reports arrive.
 */
#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "ServiceSettings.h"
#include "analytics/flox/FloxLog.h"
#include "engine/display/Quad.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "framework/ratePrompt/RatePromptManagerBase.h"
#include "framework/socialShare/SocialShareManagerBase.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/NotificationManager.h"
#include "framework/vungle/VungleManagerBase.h"
#include "game/GameSettings.h"
#include "tests/support/game/FakeServices.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Entry = FakeAnalytics::Entry;
using Video = AdvertReport::Type;

class Services : public testing::Test, public Owner {
protected:
    void launch(
        DeviceFacts device = iosDevice(), std::function<void()> configure = [] {}) {
        // The fakes go in before the test's own configuration, and both happen while the game is
        // being set up, so its managers find them from the start.
        game.emplace(GameOptions{.edition = Edition::Touch, .device = device, .configure = [this, configure] {
                                     fakes.install();
                                     configure();
                                 }});
    }
    static void leaveAndComeBack() {
        runtime().setActive(false);
        runtime().setActive(true);
    }
    // Collects outcomes in a list instead of keeping the last one, so a second callback for the
    // same video shows up as an extra entry.
    void requestVideo(bool giveGems) {
        const auto record = [this](int reward, bool finished) { outcomes.emplace_back(reward, finished); };
        Globals::VungleMgr->displayIncentivizedAd({this, record}, giveGems);
    }

    // Declared before the game, so the fakes and the outcomes are destroyed after it and are still
    // there while it shuts down.
    FakeServices fakes;
    std::vector<std::pair<int, bool>> outcomes;
    // Empty until `launch`, which gives a test the chance to prepare the fakes first.
    std::optional<GameDriver> game;
};

TEST_F(Services, TheStandInsOfferNothingAndLeaveNobodyWaiting) {
    for (const DeviceFacts& device : {iosDevice(), androidDevice(1280, 720)}) {
        GameDriver bare({.edition = Edition::Touch, .device = device});
        leaveAndComeBack();
        EXPECT_FALSE(Globals::VungleMgr->vungleActive());
        EXPECT_FALSE(Globals::SocialShareMgr->socialShareActive());
        EXPECT_FALSE(Globals::RatePromptMgr->ratePromptActive());
        EXPECT_FALSE(Globals::GameCenterMgr->showLeaderboardButton());
        requestVideo(true);
        // Even without adverts the request is answered, and at once. Taking the list out also
        // empties it for the second device.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Pair(0, false)));
        EXPECT_TRUE(bare.logged("[analytics] SystemDeviceType"));
    }
}

TEST_F(Services, AnalyticsStartsWithTheStoresIdAndNeverLogsIt) {
    launch(androidDevice(720, 1280), [] {
        Constants::SAMSUNG_BUILD = true;
        // All four made-up values contain the same word, so a single search of the log covers
        // them.
        ServiceSettings::ANALYTICS_SAMSUNG = {"secret-id", "secret-key"};
        ServiceSettings::ADVERTS_ANDROID = {"secret-app", "secret-signature"};
    });
    EXPECT_EQ(fakes.analytics->startedWithId, "secret-id");
    EXPECT_FALSE(game->logged("secret"));
    // The device is upright at 720 x 1280, but the event names the longer side first.
    EXPECT_EQ(fakes.analytics->events.at(1), Entry("SystemDeviceType", {{"DeviceType", "1280x720"}}));
}

TEST_F(Services, AnEditionWithoutAnalyticsSendsNothing) {
    launch(iosDevice(), [] { Constants::ALLOW_ANALYTICS = false; });
    EXPECT_THAT(fakes.analytics->events, IsEmpty());
    // Shows that the game did start, so the empty event list is not the result of a failed launch.
    EXPECT_TRUE(game->logged("MS to start the game"));
}

TEST_F(Services, EventsCarryTheModeTheStageAndTheExpertPrefix) {
    launch();
    EXPECT_EQ(fakes.analytics->events.at(1), Entry("SystemDeviceType", {{"DeviceType", "iPhone 6"}}));
    // Drops the events of the launch itself, so the list compared below starts with the first call
    // made here.
    fakes.analytics->events.clear();
    const DefStage& stage = Globals::GameData->getStageDef(7);
    Globals::CurrentGameSettings->setStoryMode(stage, {});
    // Read before the events are logged, because the completed stage reports this total as well.
    const int played = game->save().StatsData.readValue(GameStatType::PLAY_TIME);

    FloxLog::logTotal("GemsEarned", 120);
    FloxLog::logCustomStageCompleteStar2(stage, {.NumAttemptsBeforeCompletingStar2 = 4, .NumTimesCompletedStar2 = 1},
                                         95);
    // Switched on halfway: the calls above keep their plain names and those below gain the zzExp
    // prefix, as in zzExpzStar1StageComplete.
    game->save().ExpertMode = true;
    FloxLog::logCustomStageCompleteStar1(stage, {.NumTimesCompletedStar1 = 2});
    FloxLog::logMenuPurchase("BookUpgrade");

    // A first completion, with a count of 1, also carries ByStageUnique. The star 1 call has a
    // count of 2 and so lacks it.
    const std::vector<Entry> expected{
        {"StatGemsEarned", {{"STORY_1", 120}}},
        {"Totals", {{"GemsEarned", 120}}},
        {"zStar2StageComplete",
         {{"ByStage", "Stage_07"},
          {"ByStageUnique", "Stage_07"},
          {"TimeSeconds", 95},
          {"TotalPlayingTimeSeconds", played}}},
        {"zStar2StageCompleteNumAttemptsBeforeCompleting", {{"Stage_07", 4}}},
        {"zStar2StageCompleteTimeSecondsById", {{"Stage_07", 95}}},
        {"zzExpzStar1StageComplete", {{"ByStage", "Stage_07"}, {"TotalPlayingTimeSeconds", played}}},
        {"zzExpPurchaseMenuTotal", {{"ItemType", "BookUpgrade"}}},
    };
    EXPECT_EQ(fakes.analytics->events, expected);
}

TEST_F(Services, AVideoRequestEndsOnceAndPaysOnlyWhenWatched) {
    launch();
    // Stands in the way of the reward dialog, which must then not be asked for.
    ModalDialogManager::getInstance().showDialog(make<Quad>(10, 10));
    struct Case {
        bool giveGems;
        std::vector<Video> reports;
        // The reward is what the callback is told, the gems are what reaches the save. They differ
        // in the third case, where the caller did not ask for gems: 50 is reported and 0 is paid.
        int reward;
        int gems;
    };
    // A repeated Completed pays 50 once, and one that arrives after Closed still pays. Closing or
    // dismissing without completion yields 0 and a callback marked unfinished.
    const Case cases[] = {
        {true, {Video::Clicked, Video::Completed, Video::Completed, Video::Closed}, 50, 50},
        {true, {Video::Closed, Video::Completed}, 50, 50},
        {false, {Video::Completed, Video::Dismissed}, 50, 0},
        {true, {Video::Dismissed, Video::Closed}, 0, 0},
    };
    for (const Case& video : cases) {
        game->save().Gems = 0;
        // From the second case on, this also shows that the video requested after the previous one
        // has arrived.
        ASSERT_TRUE(Globals::VungleMgr->videoReady());
        requestVideo(video.giveGems);
        for (const Video report : video.reports)
            fakes.adverts->reportVideo(report);
        // Counted after the reports, so the one further request expected below must fall within
        // the time that is advanced.
        const int cacheRequests = fakes.adverts->numCacheRequests;
        game->advance(31);

        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Pair(video.reward, video.reward > 0)));
        EXPECT_EQ(game->save().Gems, video.gems);
        EXPECT_EQ(fakes.adverts->numCacheRequests, cacheRequests + 1);
    }
}

TEST_F(Services, AVideoThatWasLostMeanwhileCallsBackAtOnce) {
    launch(androidDevice(1280, 720));
    leaveAndComeBack();
    // Returning to the foreground must not start the advert service a second time.
    EXPECT_EQ(fakes.adverts->numStarts, 1);
    // Takes the video away behind the manager's back. The request then has to answer without time
    // passing.
    fakes.adverts->cached.clear();
    requestVideo(false);
    EXPECT_THAT(outcomes, ElementsAre(Pair(0, false)));

    fakes.adverts->reportVideo(Video::FailedToLoad);
    // A failed load would otherwise lead to another request later. After `kill`, the time advanced
    // below must not bring one.
    Globals::VungleMgr->kill();
    game->advance(31);
    EXPECT_THAT(fakes.adverts->cached, IsEmpty());
}

TEST_F(Services, TheRatePromptCountsEventsAndLaunches) {
    launch(iosDevice(), [] { Globals::ResetRatePrompt = true; });
    Globals::RatePromptMgr->incrementEventCounter();
    leaveAndComeBack();
    leaveAndComeBack();
    EXPECT_EQ(fakes.ratePrompt->setup.title, Localize("rateprompt_title"));
    EXPECT_EQ(fakes.ratePrompt->numResets, 1);
    EXPECT_EQ(fakes.ratePrompt->numEvents, 1);
    // The expected count matches the two returns to the foreground.
    EXPECT_EQ(fakes.ratePrompt->numLaunches, 2);
}

TEST_F(Services, AServiceThatFailsToStartStaysOff) {
    fakes.ratePrompt->failsToCreate = fakes.share->failsToCreate = true;
    launch();
    // The services could be created from now on, but a return to the foreground must not try again
    // after the failed start.
    fakes.ratePrompt->failsToCreate = fakes.share->failsToCreate = false;
    leaveAndComeBack();
    EXPECT_FALSE(Globals::RatePromptMgr->ratePromptActive());
    EXPECT_FALSE(Globals::SocialShareMgr->socialShareActive());
}

TEST_F(Services, SharingComesWithALaterSignInAndReturnsOnce) {
    fakes.share->available = false;
    launch();
    fakes.share->available = true;
    // Availability alone changes nothing; it is noticed on the next return to the foreground.
    EXPECT_FALSE(Globals::SocialShareMgr->socialShareActive());
    leaveAndComeBack();
    ASSERT_TRUE(Globals::SocialShareMgr->socialShareActive());

    int numReturns = 0;
    Globals::SocialShareMgr->showTweetWithImage("Look!", {}, {this, [&] { ++numReturns; }});
    // Sharing becomes unavailable while the request is open, and the caller must still hear back.
    // The second report finds no one waiting, so the count stays at 1.
    fakes.share->available = false;
    fakes.share->report({ShareReport::Type::Failed, "offline"});
    fakes.share->report({ShareReport::Type::Cancelled});
    EXPECT_THAT(fakes.share->messages, ElementsAre("Look!"));
    EXPECT_EQ(numReturns, 1);
}

TEST_F(Services, AnAchievementIsSentAgainUntilTheServiceConfirmsIt) {
    fakes.leaderboards->signedIn = false;
    // The service shows banners itself, so the game plays its sound but puts up no notification of
    // its own.
    fakes.leaderboards->hasBanners = true;
    launch();
    auto& states = game->save().AchievementData;
    DataAchievement& state = std::ranges::find_if(states, [](const auto& entry) {
                                 return entry.second.achievementDef().InGameCenter;
                             })->second;
    const DefAchievement& achievement = state.achievementDef();
    // Sets the statistic to exactly the required value, which is why the achievement is later sent
    // as 100 percent.
    game->save().StatsData.writeValue(achievement.gameStat(), achievement.RequiredValue);
    state.SyncedInGameCenter = false;

    Globals::GameCenterMgr->syncAllAchievements();
    EXPECT_THAT(fakes.leaderboards->achievements, IsEmpty());
    fakes.leaderboards->signedIn = true;
    Globals::GameCenterMgr->syncAllAchievements();
    EXPECT_THAT(fakes.leaderboards->achievements, ElementsAre(Pair(achievement.gameCenterId(), 100)));
    EXPECT_THAT(game->soundsPlayed(), testing::Contains("notifier_achievement_complete"));
    EXPECT_FALSE(NotificationManager::getInstance().activeNotification());
    // Sending is not enough to mark it as synced. Until the service confirms, the achievement
    // remains due for the next sync.
    EXPECT_FALSE(state.SyncedInGameCenter);

    fakes.leaderboards->report({LeaderboardReport::Type::AchievementReportSucceeded, achievement.gameCenterId()});
    EXPECT_TRUE(state.SyncedInGameCenter);
}

TEST_F(Services, ScoresGoToTheSlotsBoardAndOnlyTheLastViewCallsBack) {
    launch();
    game->save().ExpertMode = true;
    // The name is looked up after expert mode is on, because the mode decides which board it leads
    // to.
    const std::string board =
        GameCenterLeaderboardType::getLeaderboardTypeName(GameCenterLeaderboardType::LONGEST_WORD);
    Globals::GameCenterMgr->reportScoreForCategory(9, board);
    EXPECT_THAT(fakes.leaderboards->scores, ElementsAre(Pair("example.runevale.expertlongestword", 9)));

    std::string closed;
    Globals::GameCenterMgr->showLeaderboardForCategory(board, {this, [&] { closed += "1"; }});
    // The second view replaces the callback of the first, and the first close uses it up. The
    // result is therefore "2", not "12" or "22".
    Globals::GameCenterMgr->showLeaderboardForCategory(board, {this, [&] { closed += "2"; }});
    fakes.leaderboards->report({LeaderboardReport::Type::LeaderboardViewClosed});
    fakes.leaderboards->report({LeaderboardReport::Type::LeaderboardViewClosed});
    EXPECT_EQ(closed, "2");
}

TEST_F(Services, AndroidHasABoardForExpertArenaAndEndlessScores) {
    launch(androidDevice(1280, 720),
           [] { ServiceSettings::ANDROID_LEADERBOARD_IDS["expertarenahighscore"] = "board"; });
    game->save().ExpertMode = true;
    // In expert mode the plain name is looked up with the expert prefix, so it finds the entry
    // configured above.
    EXPECT_EQ(GameCenterLeaderboardType::getLeaderboardTypeName("arenahighscore"), "board");
    EXPECT_NO_THROW(GameCenterLeaderboardType::getLeaderboardTypeName("endlesshighscore"));
    // A name without a board is answered with an exception, not with an empty identifier.
    EXPECT_THROW(GameCenterLeaderboardType::getLeaderboardTypeName("storyhighscorediff3"), Error);
}

} // namespace
} // namespace runevale
