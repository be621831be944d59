/*
 * Turns a plain leaderboard category into the name to report under. The active save's expert flag
 * decides on the prefix, so a save must be active before a name is asked for. On Android the
 * result is then exchanged for an id from the settings; elsewhere it is used as it is.
 */
#include "framework/gameCenter/GameCenterLeaderboardType.h"

#include "Constants.h"
#include "Globals.h"
#include "ServiceSettings.h"
#include "Utils.h"
#include "framework/PlayerDataManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

using Type = GameCenterLeaderboardType;

/// The Android store has each of these twice: for normal and for expert play.
constexpr std::string_view ANDROID_LEADERBOARDS[] = {
    Type::ARENA_HIGH_SCORE,
    Type::ENDLESS_HIGH_SCORE,
    "storyhighscorediff1",
    "storyhighscorediff2",
    Type::TOTAL_MONSTERS_DEFEATED,
    Type::TOTAL_WORDS_SPELLED,
    Type::TOTAL_DAMAGE_DEALT,
    Type::TOTAL_PLAY_TIME,
    Type::HIGHEST_WORD_DAMAGE,
    Type::TOTAL_STARS_EARNED,
    Type::TOTAL_CRYSTAL_STARS_EARNED,
    Type::TOTAL_LETTERS_USED,
    Type::TOTAL_CHESTS_OPENED,
    Type::TOTAL_CRYSTALS_USED,
    Type::LONGEST_WORD,
};

constexpr std::string_view EXPERT_PREFIX = "expert";

std::string androidIdOf(const std::string& name) {
    // The prefix comes off just for the check against the table: "expertlongestword" is checked as
    // "longestword", but its id is looked up under the full name.
    const std::string category = name.substr(name.starts_with(EXPERT_PREFIX) ? EXPERT_PREFIX.size() : 0);
    if (std::ranges::count(ANDROID_LEADERBOARDS, category) == 0)
        Utils::logError(fmt::format("GameCenterLeaderboardType has no Android leaderboard for [{}]", name));
    // A name without a setting gives an empty text, so callers must expect one.
    const auto setting = ServiceSettings::ANDROID_LEADERBOARD_IDS.find(name);
    return setting != ServiceSettings::ANDROID_LEADERBOARD_IDS.end() ? setting->second : "";
}

} // namespace

std::string GameCenterLeaderboardType::getLeaderboardTypeName(std::string_view leaderboardType) {
    const bool isExpert = Globals::PlayerData->ActiveGameSave->ExpertMode;
    // Callers pass the category without the prefix, since it is added here.
    const std::string name = fmt::format("{}{}", isExpert ? EXPERT_PREFIX : "", leaderboardType);
    return Constants::PLATFORM_TYPE == PlatformType::ANDROID ? androidIdOf(name) : name;
}

} // namespace runevale
