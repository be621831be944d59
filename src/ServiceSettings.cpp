/*
 * Takes hold of the settings while the program's static objects are set up, and puts them back on
 * `reset`.
 */
#include "ServiceSettings.h"

#include "framework/LaunchValues.h"

namespace runevale {
namespace {

// The header defines the settings ahead of this object, so they are initialized before it. A
// setting left out of this list is out of reach of `reset`.
const LaunchValues launchValues{
    ServiceSettings::COMPANY_SITE_URL,
    ServiceSettings::FACEBOOK_URL,
    ServiceSettings::TWITTER_URL,
    ServiceSettings::TWITTER_PROFILE_URL_PREFIX,
    ServiceSettings::MORE_GAMES_URL_IOS,
    ServiceSettings::MORE_GAMES_URL_GOOGLE_PLAY,
    ServiceSettings::MORE_GAMES_URL_AMAZON,
    ServiceSettings::ANALYTICS_DESKTOP,
    ServiceSettings::ANALYTICS_IOS,
    ServiceSettings::ANALYTICS_SAMSUNG,
    ServiceSettings::ANALYTICS_GOOGLE_PLAY,
    ServiceSettings::ADVERTS_IOS,
    ServiceSettings::ADVERTS_ANDROID,
    ServiceSettings::RATE_PROMPT_STORE_ID,
    ServiceSettings::ANDROID_LEADERBOARD_IDS,
    ServiceSettings::SUPPORTERS,
};

} // namespace

void ServiceSettings::reset() {
    launchValues.restore();
}

} // namespace runevale
