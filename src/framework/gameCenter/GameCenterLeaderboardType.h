/*
 * Gives the leaderboard categories as text constants, along with the function that turns one into
 * the name for the current save and platform. The texts are more than labels: away from Android
 * they are the reported name itself, and on Android they are the keys by which the store's ids are
 * found. Changing one therefore means changing the matching entries outside the code that uses the
 * constant.
 */
#pragma once

#include <string>
#include <string_view>

namespace runevale {

/// The leaderboard categories, and the name by which the platform knows each.
struct GameCenterLeaderboardType {
    static constexpr const char* ARENA_HIGH_SCORE = "arenahighscore";
    // Neither this category nor the arena one has an expert constant below, but
    // `getLeaderboardTypeName` still puts the prefix before them for an expert save.
    static constexpr const char* ENDLESS_HIGH_SCORE = "endlesshighscore";
    /// The story difficulty id follows.
    static constexpr const char* STORY_HIGH_SCORE = "storyhighscorediff";
    static constexpr const char* TOTAL_MONSTERS_DEFEATED = "totalmonstersdefeated";
    static constexpr const char* TOTAL_WORDS_SPELLED = "totalwordsspelled";
    static constexpr const char* TOTAL_DAMAGE_DEALT = "totaldamagedealt";
    static constexpr const char* TOTAL_PLAY_TIME = "totalplaytime";
    static constexpr const char* HIGHEST_WORD_DAMAGE = "highestworddamage";
    static constexpr const char* TOTAL_STARS_EARNED = "totalstarsearned";
    static constexpr const char* TOTAL_CRYSTAL_STARS_EARNED = "totalcrystalstarsearned";
    static constexpr const char* TOTAL_LETTERS_USED = "totallettersused";
    static constexpr const char* TOTAL_CHESTS_OPENED = "totalchestsopened";
    static constexpr const char* TOTAL_CRYSTALS_USED = "totalcrystalsused";
    static constexpr const char* LONGEST_WORD = "longestword";

    // The expert names are the plain ones with "expert" in front, which is also how
    // `getLeaderboardTypeName` builds them. As with the plain story name, the difficulty id
    // follows: difficulty 2 gives "expertstoryhighscorediff2".
    static constexpr const char* EXPERT_STORY_HIGH_SCORE = "expertstoryhighscorediff";
    static constexpr const char* EXPERT_TOTAL_MONSTERS_DEFEATED = "experttotalmonstersdefeated";
    static constexpr const char* EXPERT_TOTAL_WORDS_SPELLED = "experttotalwordsspelled";
    static constexpr const char* EXPERT_TOTAL_DAMAGE_DEALT = "experttotaldamagedealt";
    static constexpr const char* EXPERT_TOTAL_PLAY_TIME = "experttotalplaytime";
    static constexpr const char* EXPERT_HIGHEST_WORD_DAMAGE = "experthighestworddamage";
    static constexpr const char* EXPERT_TOTAL_STARS_EARNED = "experttotalstarsearned";
    static constexpr const char* EXPERT_TOTAL_CRYSTAL_STARS_EARNED = "experttotalcrystalstarsearned";
    static constexpr const char* EXPERT_TOTAL_LETTERS_USED = "experttotallettersused";
    static constexpr const char* EXPERT_TOTAL_CHESTS_OPENED = "experttotalchestsopened";
    static constexpr const char* EXPERT_TOTAL_CRYSTALS_USED = "experttotalcrystalsused";
    static constexpr const char* EXPERT_LONGEST_WORD = "expertlongestword";

    /// The name to report under: the expert board for an expert slot, and on Android the store's id for it.
    static std::string getLeaderboardTypeName(std::string_view leaderboardType);
};

} // namespace runevale
