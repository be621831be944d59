#pragma once

#include "SupporterInfo.h"
#include <functional>

#include <map>
#include <string>
#include <vector>

namespace runevale {

/// What a publisher fills in: web addresses and the ids and keys of the platform services. All are empty by default,
/// and an empty address opens nothing. None of these values may be logged.
class ServiceSettings {
public:
    struct Credentials {
        std::string Id;
        std::string Key;
    };

    static inline std::string COMPANY_SITE_URL;
    static inline std::string FACEBOOK_URL;
    static inline std::string TWITTER_URL;
    /// Followed by a handle, the address of a supporter's profile.
    static inline std::string TWITTER_PROFILE_URL_PREFIX;
    static inline std::string MORE_GAMES_URL_IOS;
    static inline std::string MORE_GAMES_URL_GOOGLE_PLAY;
    static inline std::string MORE_GAMES_URL_AMAZON;

    static inline Credentials ANALYTICS_DESKTOP;
    static inline Credentials ANALYTICS_IOS;
    static inline Credentials ANALYTICS_SAMSUNG;
    static inline Credentials ANALYTICS_GOOGLE_PLAY;

    static inline Credentials ADVERTS_IOS;
    static inline Credentials ADVERTS_ANDROID;

    static inline std::string RATE_PROMPT_STORE_ID;

    /// The store's id of each leaderboard, by leaderboard name.
    static inline std::map<std::string, std::string, std::less<>> ANDROID_LEADERBOARD_IDS;

    /// The rows of the supporters screen, in any order.
    static inline std::vector<SupporterInfo> SUPPORTERS;

    /// Gives every setting its launch value again.
    static void reset();
};

} // namespace runevale
