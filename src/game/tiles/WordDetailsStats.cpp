// The half of WordDetails that counts and scores a word once it has been played.

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/location/ObstacleBase.h"
#include "game/tiles/WordDetails.h"
#include "game/tiles/WordStats.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace runevale {
namespace {

using enum GameStatType;

// Links a background to the statistic that counts its tiles. Both statOfBgType() and
// modifyTileStats() read this table, so a new pair takes effect in both; a background that is not
// listed has no statistic of its own.
constexpr std::pair<TileBgType, GameStatType> STATS_OF_BG_TYPES[] = {
    {TileBgType::CRACKED, NUM_TILES_USED_CRACKED},     {TileBgType::PLAGUE, NUM_TILES_USED_PLAGUE},
    {TileBgType::SPIKE, NUM_TILES_USED_SPIKE},         {TileBgType::POISON, NUM_TILES_USED_POISON},
    {TileBgType::WHIRLWIND, NUM_TILES_USED_WHIRLWIND}, {TileBgType::DUPLICATOR, NUM_TILES_USED_DUPLICATOR},
    {TileBgType::FLIPPED, NUM_TILES_USED_FLIPPED},
};

// Works only where the enum lists the statistics of a series one after another, in the order of
// the steps.
GameStatType statAfter(GameStatType first, int steps) {
    return static_cast<GameStatType>(static_cast<int>(first) + steps);
}

// Many callers pass a bool as the amount: true adds 1 and false leaves the statistic untouched.
void addIfAny(GameStatType stat, int amount) {
    if (amount > 0)
        Globals::PlayerData->modifyStat(stat, amount);
}

/// A statistic without a record scores nothing.
int scoreFor(GameStatType stat, int count = 1) {
    const auto& scoreDefs = Globals::GameData->getScoreDefs();
    // Uses find() because a missing record is a normal case and must not be treated as an error.
    const auto found = scoreDefs.find(static_cast<int>(stat));
    return found == scoreDefs.end() ? 0 : found->second.calculateScore(count);
}

int killScore(ObstacleType type) {
    // Each comparison becomes a count of 0 or 1. A boss therefore scores as an enemy and as a
    // boss, an ordinary enemy only as an enemy.
    return scoreFor(ENEMIES_KILLED) + scoreFor(BOSSES_KILLED, type == ObstacleType::BOSS) +
           scoreFor(MINIBOSSES_KILLED, type == ObstacleType::MINIBOSS) +
           scoreFor(CHALLENGE_ENEMIES_KILLED, type == ObstacleType::CHALLENGE_ENEMY);
}

std::string capitalized(std::string word) {
    // Starts at 1 to keep the first capital, so RUNE becomes Rune. An empty word comes back
    // unchanged.
    for (std::size_t place = 1; place < word.size(); ++place)
        word[place] = static_cast<char>(std::tolower(word[place]));
    return word;
}

} // namespace

// A to W are reached by counting on from NUM_LETTER_A_USED, so C is two steps further; these enum
// values must stay in alphabetical order without gaps. X, Y and Z are named one by one and may
// stand anywhere in the enum. NONE has no statistic and must not be passed.
GameStatType statOfLetter(TileType letter) {
    switch (letter) {
    case TileType::X: return NUM_LETTER_X_USED;
    case TileType::Y: return NUM_LETTER_Y_USED;
    case TileType::Z: return NUM_LETTER_Z_USED;
    default: return statAfter(NUM_LETTER_A_USED, static_cast<int>(letter) - static_cast<int>(TileType::A));
    }
}

// The shortest allowed word maps to NUM_WORDS_SPELLED_3_LETTERS and each further letter moves one
// statistic on. A shorter word would land on an unrelated value, so callers in this class pair the
// result with IsValidWord, which makes the count 0 for an invalid word.
GameStatType statOfLength(int numLetters) {
    return statAfter(NUM_WORDS_SPELLED_3_LETTERS, numLetters - Constants::MIN_WORD_LENGTH);
}

std::optional<GameStatType> statOfBgType(TileBgType bgType) {
    // Searches by the first half of each pair; the end of the table means that the background has
    // no statistic.
    const auto found = std::ranges::find(STATS_OF_BG_TYPES, bgType, &std::pair<TileBgType, GameStatType>::first);
    return found == std::end(STATS_OF_BG_TYPES) ? std::nullopt : std::optional(found->second);
}

// Works from the figures that the last calculateStats() left behind, so it has to run before the
// next evaluation or reset(). The damage dealt is used only to remember the word; the statistics
// here come from the letters, tiles and shape.
void WordDetails::modifyStats(int actualDamageDealt) {
    modifyLetterStats();
    modifyTileStats();
    modifyShapeStats();

    addIfAny(WORDS_PLAYED, 1);
    if (NumCrystals > 0) {
        addIfAny(CRYSTALS_USED, NumCrystals);
        // Keeps a record instead of a sum: the value changes only when this word beats it.
        Globals::PlayerData->modifyStatIfLarger(MOST_CRYSTALS_USED_IN_ONE_WORD, NumCrystals);
        // Adds 1 per word, however many crystals beyond the second it uses.
        addIfAny(NUM_WORDS_TWO_OR_MORE_CRYSTALS, NumCrystals >= 2);
    }
    addIfAny(statOfLength(NumLetters), IsValidWord);

    rememberWord(actualDamageDealt);
    // Matches the whole word in capitals; a longer word that merely contains it does not count.
    addIfAny(NUM_TIMES_SPELLED_SPECIAL_WORD_1, mCurrentWord == SPECIAL_WORD_1);
    addIfAny(NUM_TIMES_SPELLED_SPECIAL_WORD_2, mCurrentWord == SPECIAL_WORD_2);
}

void WordDetails::modifyLetterStats() const {
    // Counts copies, so a word with three E's adds 3 to the statistic of E.
    for (int id = 1; id <= NUM_TILE_TYPES; ++id)
        addIfAny(statOfLetter(static_cast<TileType>(id)), getLetterCount(static_cast<TileType>(id)));
    if (const int numYs = getLetterCount(TileType::Y); numYs >= 2)
        addIfAny(NUM_WORDS_SPELLED_TWO_YS, numYs);
}

void WordDetails::modifyTileStats() const {
    for (const auto& [bgType, stat] : STATS_OF_BG_TYPES)
        addIfAny(stat, mTally.BgTypes[static_cast<std::size_t>(bgType)]);
    // A tile can feed several of these at once: one in a corner counts as a corner letter and as a
    // letter of the top or bottom row.
    addIfAny(NUM_ENTIRE_ROWS_MATCHED, NumEntireRowsUsed);
    addIfAny(NUM_ENTIRE_COLUMNS_MATCHED, NumEntireColumnsUsed);
    addIfAny(NUM_CORNER_LETTERS_USED, NumCornerLetters);
    addIfAny(NUM_TOP_ROW_LETTERS_USED, NumTopRowLetters);
    addIfAny(NUM_BOTTOM_ROW_LETTERS_USED, NumBottomRowLetters);
}

void WordDetails::modifyShapeStats() const {
    addIfAny(WORDS_ENDING_IN_S, EndsInS);
    addIfAny(PALINDROMES_SPELLED, IsPalindrome);
    addIfAny(ASCENDING_WORDS_SPELLED, IsAscending);
    addIfAny(DESCENDING_WORDS_SPELLED, IsDescending);
    Globals::PlayerData->modifyStat(NUM_VOWELS_USED, NumVowels);
    Globals::PlayerData->modifyStat(NUM_CONSONANTS_USED, NumConsonants);
    Globals::PlayerData->modifyStatIfLarger(MOST_VOWELS_IN_ONE_WORD, NumVowels);
    addIfAny(WORDS_NO_VOWELS, NumVowels == 0);
    addIfAny(WORDS_DOUBLE_LETTERS, HasDoubleLetters);
}

void WordDetails::rememberWord(int damage) {
    Utils::logInfo(fmt::format("Player submitted the word {} for {} damage", mCurrentWord, damage));
    // Playing the same word again overwrites its entry, so the map has one entry per different
    // word. Words played when no enemy is faced are left out.
    if (CurrentBattle::facingEnemy())
        mWordsPlayed[mCurrentWord] = damage;
    if (Constants::USE_WORDS_AND_DEFINITIONS)
        mRecentWords.push_back(Localize("recent_word", {{"[word]", capitalized(mCurrentWord)}, {"[damage]", damage}}));
}

// Lists each scoring statistic with this word's count and adds up what the score records give for
// them. Flags turn into 0 or 1. OverKillDamage has to be filled in by the enemy before this call,
// or the kill is scored without it. Nothing is changed, so the score can be calculated repeatedly.
int WordDetails::calculateScore(bool isCritical, bool obstacleIsDead, int actualDamageDealt) const {
    const std::pair<GameStatType, int> counts[] = {
        {NUM_CRITICAL_ATTACKS, isCritical},
        {DAMAGE_DEALT, actualDamageDealt},
        {OVERKILL_DAMAGE, OverKillDamage},
        {statOfLength(NumLetters), IsValidWord},
        {NUM_ENTIRE_ROWS_MATCHED, NumEntireRowsUsed},
        {NUM_ENTIRE_COLUMNS_MATCHED, NumEntireColumnsUsed},
        {NUM_CORNER_LETTERS_USED, NumCornerLetters},
        {PALINDROMES_SPELLED, IsPalindrome},
        {ASCENDING_WORDS_SPELLED, IsAscending},
        {DESCENDING_WORDS_SPELLED, IsDescending},
        {WORDS_NO_VOWELS, NumVowels == 0},
        {WORDS_ENDING_IN_S, EndsInS},
        {WORDS_DOUBLE_LETTERS, HasDoubleLetters},
        {CRYSTALS_USED, NumCrystals},
    };
    // The obstacle is looked at only when it is dead and an enemy; anything else starts from 0.
    int score = obstacleIsDead && CurrentBattle::facingEnemy() ? killScore(Globals::CurObstacle->curObstacleType()) : 0;
    // A word can score in several rows: LEVEL counts for its length and as a palindrome.
    for (const auto& [stat, count] : counts)
        score += scoreFor(stat, count);
    return score;
}

void WordDetails::dumpWordsPlayed() const {
    Utils::logInfo("WordDetails.DumpWordsPlayed() -> Dumping all words that were played...");
    // The map is sorted by word, so the lines come out alphabetically and not in the order of
    // play.
    for (const auto& [word, damage] : mWordsPlayed)
        Utils::logInfo(fmt::format("{}: {} damage", word, damage));
}

} // namespace runevale
