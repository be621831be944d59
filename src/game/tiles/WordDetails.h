#pragma once

#include "Common.h"
#include "LayoutConstants.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace runevale {

class LetterTile;

/// What one evaluation finds out about a word. Of an invalid word only `NumLetters` is known.
struct WordFigures {
    bool IsValidWord = false;
    int NumLetters = 0;
    int NumCrystals = 0;
    int NumVowels = 0;
    int NumConsonants = 0;
    bool StartsWithVowel = false;
    TileType LastLetter = TileType::NONE;
    bool EndsInS = false;
    bool ContainsQua = false;
    bool IsPalindrome = true;
    bool IsAscending = true;
    bool IsDescending = true;
    bool HasDoubleLetters = false;

    int NumTopRowLetters = 0;
    int NumBottomRowLetters = 0;
    int NumCornerLetters = 0;
    int NumEntireRowsUsed = 0;
    int NumEntireColumnsUsed = 0;

    int DamageBonusPercent = 0;
    int BaseDamageNoBonusesOrUpgrades = 0;
    /// Before the enemy's own modifiers.
    int TotalDamage = 0;
    /// From spike and poison tiles.
    int TotalDamageToPlayer = 0;
    /// Written by the enemy that the word kills.
    int OverKillDamage = 0;
};

/// Evaluates the word being spelled, and counts and scores it once it has been played.
class WordDetails : public WordFigures {
public:
    /// The indexes of `crystalEffects`; from 1 on they are the crystals' effect types.
    enum CrystalSum { BONUS_DAMAGE_PERCENT, HEAL_PERCENT, STEAL_HEALTH, SHIELD, DAMAGE_INCREASE, NUM_CRYSTAL_SUMS };

    static constexpr std::string_view SPECIAL_WORD_1 = "RUNE";
    static constexpr std::string_view SPECIAL_WORD_2 = "FOX";

    /// Takes the challenge's limits on word length from the battle's settings.
    WordDetails();

    void reset();
    /// `currentWord` is the letters of `selectedTiles`, in capitals. Allocates nothing.
    void calculateStats(std::span<LetterTile* const> selectedTiles, std::string_view currentWord);

    int getLetterCount(TileType letter) const { return mTally.Letters.at(static_cast<std::size_t>(letter)); }
    const std::array<double, NUM_CRYSTAL_SUMS>& crystalEffects() const { return mTally.CrystalEffects; }
    const std::string& currentWord() const { return mCurrentWord; }

    /// Counts the evaluated word into the statistics, after it has struck.
    void modifyStats(int actualDamageDealt);
    int calculateScore(bool isCritical, bool obstacleIsDead, int actualDamageDealt) const;

    /// The damage that each word played against an enemy last dealt.
    const std::map<std::string, int>& wordsPlayed() const { return mWordsPlayed; }
    /// A line for each word played, oldest first; only the edition with definitions keeps them.
    const std::vector<std::string>& recentWords() const { return mRecentWords; }
    void dumpWordsPlayed() const;

private:
    struct Tally {
        std::array<int, NUM_TILE_TYPES + 1> Letters{};
        std::array<int, static_cast<std::size_t>(TileBgType::NUM_TYPES)> BgTypes{};
        std::array<int, LayoutConstants::TILES_HIGH> Rows{};
        std::array<int, LayoutConstants::TILES_WIDE> Columns{};
        std::array<double, NUM_CRYSTAL_SUMS> CrystalEffects{};
        double Weight = 0;
    };

    void countTile(const LetterTile& tile);
    void countCrystal(const LetterTile& tile);
    void countPosition(int row, int column);
    void findShape();
    int shapeBonusPercent() const;
    bool breaksLengthLimit() const;
    void calculateDamage();
    int totalBonusPercent() const;

    void modifyLetterStats() const;
    void modifyTileStats() const;
    void modifyShapeStats() const;
    void rememberWord(int damage);

    /// 0 is no limit.
    int mMinWordLengthForDamage = 0;
    int mMaxWordLengthForDamage = 0;
    Tally mTally;
    std::string mCurrentWord;
    std::map<std::string, int> mWordsPlayed;
    std::vector<std::string> mRecentWords;
};

} // namespace runevale
