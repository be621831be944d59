/*
 * Starts the analytics service with the credentials that fit the platform and store, and builds
 * the four wrappers kept in `Globals`. Each wrapper passes through `createOnce`, which fills an
 * empty field and leaves a filled one alone, so repeated calls go on using the same object. Its
 * return value separates a wrapper that is initialized once from one that is initialized again at
 * every call. Analytics hangs on `Constants::LOG_ANALYTICS`, which is read here and also switched
 * off here.
 */
#include "framework/PlatformServices.h"

#include "Constants.h"
#include "Globals.h"
#include "ServiceSettings.h"
#include "Utils.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/services/AnalyticsService.h"
#include "framework/gameCenter/GameCenterManagerIos.h"
#include "framework/ratePrompt/RatePromptManagerMobile.h"
#include "framework/socialShare/SocialShareManagerAndroid.h"
#include "framework/socialShare/SocialShareManagerIos.h"
#include "framework/vungle/VungleManagerAndroid.h"
#include "framework/vungle/VungleManagerIos.h"

#include <fmt/format.h>

namespace runevale {
namespace {

void startAnalyticsFor(std::string_view store, const ServiceSettings::Credentials& game) {
    Utils::logInfo(fmt::format("Flox logging enabled, initializing Flox for '{}'...", store));
    runtime().service<AnalyticsService>().start(game.Id, game.Key, Constants::FLOX_GAME_VERSION);
}

/// Gives an empty field this platform's wrapper, and returns whether it had to.
template <class Ios, class Android, class Base>
bool createOnce(std::unique_ptr<Base>& wrapper, std::string_view name) {
    if (wrapper)
        return false;
    Utils::logInfo(fmt::format("Initializing {} Manager...", name));
    // `Base` is deduced from the field, so the two named types must derive from it. A platform
    // that is neither iOS nor Android gets a plain `Base`.
    switch (Constants::PLATFORM_TYPE) {
    case PlatformType::IOS: wrapper = std::make_unique<Ios>(); break;
    case PlatformType::ANDROID: wrapper = std::make_unique<Android>(); break;
    default: wrapper = std::make_unique<Base>();
    }
    return true;
}

// Android is given the base class itself as its wrapper, and unlike iOS it is initialized on later
// calls too.
void initGameCenter() {
    if (createOnce<GameCenterManagerIos, GameCenterManagerBase>(Globals::GameCenterMgr, "GameCenter"))
        Globals::GameCenterMgr->initialize();
    if (Constants::PLATFORM_TYPE == PlatformType::ANDROID)
        Globals::GameCenterMgr->initialize();
}

void initSocialShare() {
    createOnce<SocialShareManagerIos, SocialShareManagerAndroid>(Globals::SocialShareMgr, "Social Share");
    Globals::SocialShareMgr->initialize();
}

// Initialized by the creating call alone; a later activation finds the wrapper and does nothing.
void initRatePrompt() {
    if (createOnce<RatePromptManagerIos, RatePromptManagerAndroid>(Globals::RatePromptMgr, "Rate Prompt"))
        Globals::RatePromptMgr->initialize();
}

void initVungle() {
    createOnce<VungleManagerIos, VungleManagerAndroid>(Globals::VungleMgr, "Vungle");
    Globals::VungleMgr->initialize();
}

} // namespace

void PlatformServices::startAnalytics() {
    if (!Constants::LOG_ANALYTICS)
        return;
    const PlatformType platform = Constants::PLATFORM_TYPE;
    const bool isMobile = platform == PlatformType::IOS || platform == PlatformType::ANDROID;
    // Tested before the debugger, so a desktop run starts analytics even when one is attached.
    if (platform == PlatformType::DESKTOP) {
        startAnalyticsFor("DEBUG", ServiceSettings::ANALYTICS_DESKTOP);
        runtime().service<AnalyticsService>().setTraceLog(true);
    } else if (runtime().device().isDebugger || !isMobile) {
        // With the flag cleared, a further call returns at the top.
        Constants::LOG_ANALYTICS = false;
    } else if (platform == PlatformType::IOS) {
        startAnalyticsFor("APPLE APP STORE", ServiceSettings::ANALYTICS_IOS);
    } else if (Constants::SAMSUNG_BUILD) {
        startAnalyticsFor("ANDROID SAMSUNG APPS", ServiceSettings::ANALYTICS_SAMSUNG);
    } else {
        startAnalyticsFor("ANDROID GOOGLE PLAY", ServiceSettings::ANALYTICS_GOOGLE_PLAY);
    }
}

void PlatformServices::start() {
    initGameCenter();
    initSocialShare();
    initRatePrompt();
    initVungle();
}

} // namespace runevale
