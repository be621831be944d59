/*
 * Stands in for five platform services with plain in-memory objects: what the game calls on them
 * changes public fields, and a test reads those fields or sets the switches among them.
 * FakeServices holds one of each by shared pointer and gives the same objects to the runtime, so a
 * test sees at once what the game has asked for. Nothing answers by itself: an advert's report
 * goes out when a test calls for it.
 */
#pragma once

// Native services that are there, record what is asked of them, and report when a test tells them to.

#include "Common.h"
#include "engine/data/Error.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/services/AdvertService.h"
#include "engine/runtime/services/AnalyticsService.h"
#include "engine/runtime/services/LeaderboardService.h"
#include "engine/runtime/services/RatePromptService.h"
#include "engine/runtime/services/ShareService.h"

#include <set>
#include <vector>

namespace runevale {

struct FakeAnalytics : AnalyticsService {
    using Entry = std::pair<std::string, Properties>;

    // Keeps the first argument and drops the other two. The optional stays empty until the first
    // call, so a test can tell "never started" from "started with an empty id".
    void start(const std::string& id, const std::string&, const std::string&) override { startedWithId = id; }
    void logEvent(const std::string& name, const Properties& values) override { events.emplace_back(name, values); }
    void logWarning(const std::string& text) override { warnings.push_back(text); }
    // Message and details become one entry with a line break between them, so a test can search
    // both at once.
    void logError(const std::string& message, const std::string& details) override {
        errors.push_back(message + "\n" + details);
    }

    // Compares names alone through the projection on the pair's first member; the properties play
    // no part, and an event logged twice still gives true.
    bool hasEvent(std::string_view name) const { return std::ranges::count(events, name, &Entry::first) > 0; }

    std::optional<std::string> startedWithId;
    std::vector<Entry> events;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

struct FakeAdverts : AdvertService {
    bool isSupported() const override { return true; }
    void start(const std::string&, const std::string&) override { ++numStarts; }
    // The request is counted even when there is nothing to load, so with `hasAdverts` off the
    // counter rises while isCached() stays false. Because `cached` is a set, two requests for one
    // kind leave one advert, which a single show() uses up.
    void cache(AdvertKind kind, const std::string&) override {
        ++numCacheRequests;
        if (hasAdverts)
            cached.insert(kind);
    }
    bool isCached(AdvertKind kind, const std::string&) const override { return cached.contains(kind); }
    // Sends no report: the game learns how the video ended when the test calls finishVideo() or
    // reportVideo().
    void show(AdvertKind kind, const std::string&) override {
        cached.erase(kind);
        ++numShown;
    }

    void reportVideo(AdvertReport::Type type) { report({AdvertKind::RewardedVideo, type, "Default"}); }
    // Completed goes out before Closed, as for a video watched to its end. For one closed early, a
    // test calls reportVideo() with Closed alone.
    void finishVideo() {
        reportVideo(AdvertReport::Type::Completed);
        reportVideo(AdvertReport::Type::Closed);
    }

    bool hasAdverts = true;
    std::set<AdvertKind> cached;
    int numStarts = 0;
    int numCacheRequests = 0;
    int numShown = 0;
};

struct FakeRatePrompt : RatePromptService {
    bool isSupported() const override { return true; }
    // Throws before it stores anything, so after a failure `setup` still holds what it held
    // before.
    void create(const RatePromptSetup& given) override {
        if (failsToCreate)
            throw Error("no prompt");
        setup = given;
    }
    void resetConditions() override { ++numResets; }
    void countEvent() override { ++numEvents; }
    void countLaunch() override { ++numLaunches; }

    bool failsToCreate = false;
    RatePromptSetup setup;
    int numResets = 0;
    int numEvents = 0;
    int numLaunches = 0;
};

struct FakeShare : ShareService {
    using ShareService::report;

    bool isSupported() const override { return true; }
    void create() override {
        if (failsToCreate)
            throw Error("no sheet");
    }
    bool isAccountAvailable() const override { return available; }
    bool isSheetAvailable() const override { return available; }
    // Every message is kept in order, but only the last picture.
    void showSheet(const std::string& message, const Bitmap& shown) override {
        messages.push_back(message);
        picture = shown;
    }

    // Read at the moment create() is called, so it has to be set before the game gets there; a
    // later change matters only to the next create().
    bool failsToCreate = false;
    bool available = true;
    std::vector<std::string> messages;
    Bitmap picture;
};

struct FakeLeaderboards : LeaderboardService {
    using LeaderboardService::report;

    bool isSupported() const override { return true; }
    void create() override {
        if (failsToCreate)
            throw Error("no leaderboards");
    }
    bool isAvailable() const override { return true; }
    bool isAuthenticated() const override { return signedIn; }
    // The latest report for an id replaces the earlier one, even if it is lower: 80 and then 50
    // leaves 50. The scores below work the same way.
    void reportAchievement(const std::string& id, int percent) override { achievements[id] = percent; }
    void reportScore(const std::string& id, int score) override { scores[id] = score; }
    void showLeaderboard(const std::string& id) override { openedBoards.push_back(id); }
    bool canShowBanners() const override { return hasBanners; }

    bool failsToCreate = false;
    bool signedIn = true;
    bool hasBanners = false;
    std::map<std::string, int> achievements;
    std::map<std::string, int> scores;
    std::vector<std::string> openedBoards;
};

/// One of each: `GameDriver game({..., .configure = [&] { fakes.install(); }});`
struct FakeServices {
    // Each template argument names the interface and not the fake. GameDriver runs its `configure`
    // at every launch, so a restart installs the same objects again, and their counters and lists
    // carry on from the run before.
    void install() const {
        runtime().setService<AnalyticsService>(analytics);
        runtime().setService<AdvertService>(adverts);
        runtime().setService<RatePromptService>(ratePrompt);
        runtime().setService<ShareService>(share);
        runtime().setService<LeaderboardService>(leaderboards);
    }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
    std::shared_ptr<FakeRatePrompt> ratePrompt = std::make_shared<FakeRatePrompt>();
    std::shared_ptr<FakeShare> share = std::make_shared<FakeShare>();
    std::shared_ptr<FakeLeaderboards> leaderboards = std::make_shared<FakeLeaderboards>();
};

} // namespace runevale
