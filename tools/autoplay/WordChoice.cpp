/*
 * Picks the tiles to play for one turn. The constructor settles what matters in this stage, either
 * a limited statistic or the open goals, and sorts the tiles by appeal. best() then turns each
 * candidate word into tiles, fills mDetails with that word's statistics and asks worth() for a
 * score in points of damage. Since worth() and gain() read mDetails, it has to be recalculated for
 * each word before they are called.
 */
#include "tools/autoplay/WordChoice.h"

#include "Globals.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/ObstacleEnemy.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/WordStats.h"
#include "tools/autoplay/Persona.h"

#include <algorithm>
#include <cmath>

namespace runevale {
namespace {

using enum GameStatType;

/// Worths are in points of damage.
constexpr double KILL_WORTH = 40;
constexpr double GOAL_WORTH = 12;
constexpr double HIT_POINT_WORTH = 1.5;
constexpr double RUINOUS = -1000;
// Outweighs a tile's background priority by 100 for each unit of the allowance it would use, so
// that such tiles sort further back.
constexpr int LIMITED_TILE_APPEAL = -100;

int tileGain(GameStatType stat, const LetterTile& tile) {
    const bool top = tile.row() == 0;
    const bool bottom = tile.row() == LayoutConstants::TILES_HIGH - 1;
    switch (stat) {
    case NUM_TOP_ROW_LETTERS_USED: return top;
    case NUM_BOTTOM_ROW_LETTERS_USED: return bottom;
    // The remainder is 0 just for the first and last columns: with a width of 5, columns 0 and 4
    // pass.
    case NUM_CORNER_LETTERS_USED: return (top || bottom) && tile.column() % (LayoutConstants::TILES_WIDE - 1) == 0;
    case LETTERS_USED: return 1;
    case NUM_VOWELS_USED: return isVowel(tile.tileType());
    case CRYSTALS_USED: return tile.bgType() == TileBgType::CRYSTAL;
    default: return stat == statOfLetter(tile.tileType()) || stat == statOfBgType(tile.bgType());
    }
}

// A statistic appears once for each quest or achievement that wants it, so a word that serves two
// of them earns the goal bonus twice, 24 points.
std::vector<GameStatType> openGoals() {
    std::vector<GameStatType> goals;
    const GameSave& save = *Globals::PlayerData->ActiveGameSave;
    for (const auto& quest : save.StoryDifficultyData.begin()->second.ActiveQuests)
        if (quest && !quest->IsFinished)
            goals.push_back(quest->questDef().gameStat());
    for (const auto& [id, achievement] : save.AchievementData)
        if (!achievement.IsFinished)
            goals.push_back(achievement.achievementDef().gameStat());
    return goals;
}

} // namespace

WordChoice::WordChoice(const Persona& persona, std::vector<LetterTile*> tiles)
    : mPersona(persona), mTiles(std::move(tiles)) {
    if (const DefStage* challenge = Globals::CurrentGameSettings->stageAtStar(StageStarType::CHALLENGE))
        mLimitedStat = challenge->gameStat();
    if (persona.completionist && !mLimitedStat)
        mGoals = openGoals();
    // Must follow the choice of mLimitedStat, which appeal() reads. Tiles of equal appeal keep the
    // caller's order.
    std::ranges::stable_sort(mTiles, std::greater{}, [this](const LetterTile* tile) { return appeal(*tile); });
}

std::vector<LetterTile*> WordChoice::best(const std::vector<std::string_view>& words) {
    std::vector<LetterTile*> best;
    // Only a word above this can win, so the result is empty if there are no words or all of them
    // are ruinous.
    double bestWorth = RUINOUS;
    int compared = 0;
    for (const std::string_view word : words) {
        std::vector<LetterTile*> tiles = tilesFor(word);
        mDetails.calculateStats(tiles, word);
        const double wordWorth = worth(tiles);
        if (wordWorth > bestWorth) {
            bestWorth = wordWorth;
            best = std::move(tiles);
        }
        // Words without a positive worth do not use up the persona's patience, though one of them
        // may still be the best so far.
        if (wordWorth > 0 && ++compared == mPersona.wordsCompared)
            break;
    }
    return best;
}

std::vector<LetterTile*> WordChoice::tilesFor(std::string_view word) const {
    std::vector<LetterTile*> tiles;
    for (const char letter : word) {
        // Takes the most appealing unused tile for the letter. The result is dereferenced
        // unchecked, so the word must be spellable from mTiles.
        tiles.push_back(*std::ranges::find_if(mTiles, [&](const LetterTile* tile) {
            return tile->tileType() == letterOfChar(letter) && std::ranges::count(tiles, tile) == 0;
        }));
    }
    return tiles;
}

int WordChoice::appeal(const LetterTile& tile) const {
    return BG_TYPE_PRIORITIES.at(static_cast<std::size_t>(tile.bgType())) +
           (mLimitedStat ? tileGain(*mLimitedStat, tile) * LIMITED_TILE_APPEAL : 0);
}

double WordChoice::worth(const std::vector<LetterTile*>& tiles) const {
    if (mDetails.TotalDamageToPlayer >= Globals::PlayerInstance->CurHp)
        return RUINOUS;
    const ObstacleEnemy* enemy = ObstacleEnemy::current();
    if (!enemy)
        return mDetails.TotalDamage;

    const double damage = enemy->EnemyDef->calculateActualDamage(mDetails.TotalDamage, mDetails);
    // Damage beyond the enemy's health earns nothing: 15 against 10 health is worth 10 + 40 = 50,
    // while 8 is worth 8.
    double worth = damage >= enemy->CurHp ? enemy->CurHp + KILL_WORTH : damage;
    if (mLimitedStat && mLimitedStat != WORDS_PLAYED) {
        const int used = gain(*mLimitedStat, tiles);
        const int left = Globals::CurrentGameSettings->StageChallengeRemainingValue;
        // Also catches an allowance of 0 before the division below.
        if (used >= left)
            return RUINOUS;
        // The scarcer the allowance, the more a word must do to deserve a share of it.
        const double share = static_cast<double>(used) / left;
        // Using 2 of 10 leaves 0.8 to the fourth power, about 0.41, so a worth of 50 drops to
        // about 20.
        worth *= std::pow(1 - share, 4);
    }
    if (damage > 0)
        worth += GOAL_WORTH * static_cast<double>(std::ranges::count_if(
                                  mGoals, [&](GameStatType goal) { return gain(goal, tiles) > 0; }));
    return worth - mDetails.TotalDamageToPlayer * HIT_POINT_WORTH;
}

int WordChoice::gain(GameStatType stat, const std::vector<LetterTile*>& tiles) const {
    // Equalling the record gains nothing; the word has to exceed it.
    const auto beatsRecord = [stat](int value) {
        return value > Globals::PlayerData->ActiveGameSave->StatsData.readValue(stat);
    };
    switch (stat) {
    case WORDS_ENDING_IN_S: return mDetails.EndsInS;
    case WORDS_DOUBLE_LETTERS: return mDetails.HasDoubleLetters;
    case WORDS_NO_VOWELS: return mDetails.NumVowels == 0;
    case PALINDROMES_SPELLED: return mDetails.IsPalindrome;
    case ASCENDING_WORDS_SPELLED: return mDetails.IsAscending;
    case NUM_ENTIRE_ROWS_MATCHED: return mDetails.NumEntireRowsUsed;
    case NUM_ENTIRE_COLUMNS_MATCHED: return mDetails.NumEntireColumnsUsed;
    case NUM_WORDS_TWO_OR_MORE_CRYSTALS: return mDetails.NumCrystals >= 2;
    case LONGEST_WORD: return beatsRecord(mDetails.NumLetters);
    case MOST_VOWELS_IN_ONE_WORD: return beatsRecord(mDetails.NumVowels);
    case MOST_CRYSTALS_USED_IN_ONE_WORD: return beatsRecord(mDetails.NumCrystals);
    default: break;
    }
    // Starts at 1 if the statistic counts words of this length, and otherwise sums what the single
    // tiles contribute.
    int total = stat == statOfLength(mDetails.NumLetters);
    for (const LetterTile* tile : tiles)
        total += tileGain(stat, *tile);
    return total;
}

} // namespace runevale
