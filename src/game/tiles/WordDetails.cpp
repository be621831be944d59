/*
 * Works out what the selected tiles are worth as a word. calculateStats() clears the last result,
 * checks the word, tallies tile by tile, derives the shape of the word and turns the tally into
 * damage. The results stay in the inherited WordFigures and in mTally, where the code that counts
 * and scores a played word reads them, so they must not be reset before that is done. The steps
 * build on each other: the damage needs the summed weight, the crystal sums and
 * DamageBonusPercent.
 */
#include "game/tiles/WordDetails.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "WordList.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/ObstacleBase.h"
#include "game/tiles/LetterTile.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int SPIKE_DAMAGE = 20;
constexpr double POISON_SHARE_OF_MAX_HP = 0.05;
constexpr int LONG_WORD_LENGTH = 6;
/// The crystal effect that heals by its value and adds one stack of every status effect.
constexpr int EFFECT_TYPE_ALL = 5;

/// Formats on the stack, because a word is evaluated at every key and touch.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    // A memory_buffer keeps short text inside itself and goes to the heap only for a long line.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    Utils::logInfo({line.data(), line.size()});
}

// The whole part of the weight picks a table entry and the fraction moves towards the next one. A
// weight of 2.5 lies halfway between 10 and 20 and gives 15. The weight must not be negative,
// since it is cast to an unsigned index.
double baseDamageForWeight(double weight) {
    const auto index = static_cast<std::size_t>(weight);
    // Keeps the read of the next entry inside the table: from a weight of 28 on, the damage stays
    // at 486.
    if (index + 1 >= WORD_DAMAGE_BASE.size())
        return WORD_DAMAGE_BASE.back();
    return Utils::lerp(WORD_DAMAGE_BASE[index], WORD_DAMAGE_BASE[index + 1], weight - static_cast<double>(index));
}

template <class Relation>
bool anyNeighbours(std::string_view word, Relation relation) {
    // A word of fewer than two letters has no neighbours, so the answer is false.
    return std::ranges::adjacent_find(word, relation) != word.end();
}

} // namespace

WordDetails::WordDetails() {
    // Without a challenge stage both limits stay 0. They are read once here and hold for the life
    // of the object.
    if (const DefStage* challenge = Globals::CurrentGameSettings->stageAtStar(StageStarType::CHALLENGE)) {
        mMinWordLengthForDamage = std::max(0, challenge->ChallengeMinWordLength);
        mMaxWordLengthForDamage = std::max(0, challenge->ChallengeMaxWordLength);
    }
    // Room for a word that uses the whole board, so that copying a word in later needs no
    // allocation.
    mCurrentWord.reserve(LayoutConstants::TILES_WIDE * LayoutConstants::TILES_HIGH);
}

void WordDetails::reset() {
    // Assigns only the base part, so the length limits and the lists of played words survive.
    static_cast<WordFigures&>(*this) = {};
    mTally = {};
    mCurrentWord.clear();
}

// `currentWord` must not be a view of mCurrentWord, because reset() empties that string before it
// is copied.
void WordDetails::calculateStats(std::span<LetterTile* const> selectedTiles, std::string_view currentWord) {
    reset();
    NumLetters = static_cast<int>(selectedTiles.size());
    if (NumLetters == 0)
        return;

    // Stored before the check, so currentWord() also returns a word that turns out to be invalid.
    mCurrentWord = currentWord;
    IsValidWord = NumLetters >= Constants::MIN_WORD_LENGTH && Globals::WordList->contains(currentWord);
    if (!IsValidWord)
        return;

    for (const LetterTile* tile : selectedTiles)
        countTile(*tile);
    if (TotalDamageToPlayer > 0)
        log("WordDetails.calculateStats - word will do {} damage to player due to special tiles", TotalDamageToPlayer);

    findShape();
    DamageBonusPercent = shapeBonusPercent();
    // A word outside the limits stays valid and keeps its counts and shape, but its TotalDamage
    // remains 0.
    if (!breaksLengthLimit())
        calculateDamage();
}

void WordDetails::countTile(const LetterTile& tile) {
    const std::size_t letter = letterIndex(tile.tileType());
    ++mTally.Letters.at(letter);
    ++mTally.BgTypes.at(static_cast<std::size_t>(tile.bgType()));
    countPosition(tile.row(), tile.column());

    double weight = LETTER_VALUES.at(letter);
    switch (tile.bgType()) {
    case TileBgType::CRYSTAL: countCrystal(tile); break;
    case TileBgType::CRACKED:
    // The letter still counts towards the length and the shape of the word; it just adds nothing
    // to the damage.
    case TileBgType::PLAGUE: weight = 0; break;
    case TileBgType::SPIKE: TotalDamageToPlayer += SPIKE_DAMAGE; break;
    case TileBgType::POISON:
        // With a MaxHp of 200 each poison tile adds 10. The sum becomes an int again after each
        // tile, so fractions do not build up over several tiles.
        TotalDamageToPlayer = toInt(TotalDamageToPlayer + Globals::PlayerInstance->MaxHp * POISON_SHARE_OF_MAX_HP);
        break;
    default: break;
    }
    mTally.Weight += weight;
}

void WordDetails::countCrystal(const LetterTile& tile) {
    const DefCrystal& crystal = Globals::GameData->getCrystalDef(static_cast<int>(tile.crystalType()));
    auto& sums = mTally.CrystalEffects;
    ++NumCrystals;
    // Counts for each crystal, whatever its effect type.
    sums[BONUS_DAMAGE_PERCENT] += crystal.BonusDamagePercent;

    // This type equals NUM_CRYSTAL_SUMS, one past the last sum, so it has to be handled before the
    // type is used as an index.
    if (crystal.EffectType == EFFECT_TYPE_ALL) {
        sums[HEAL_PERCENT] += crystal.EffectValue;
        for (const CrystalSum effect : {STEAL_HEALTH, SHIELD, DAMAGE_INCREASE})
            ++sums[effect];
    } else if (crystal.EffectType >= HEAL_PERCENT && crystal.EffectType < NUM_CRYSTAL_SUMS) {
        // Types outside the range add nothing. Type 0 is excluded as well, since its value would
        // otherwise land in the damage bonus.
        sums[static_cast<std::size_t>(crystal.EffectType)] += crystal.EffectValue;
    }
}

void WordDetails::countPosition(int row, int column) {
    // The comparison is true just once, at the tile that fills the row, and adds 1 then. This
    // relies on each tile being selected at most once.
    NumEntireRowsUsed += ++mTally.Rows.at(row) == LayoutConstants::TILES_WIDE;
    NumEntireColumnsUsed += ++mTally.Columns.at(column) == LayoutConstants::TILES_HIGH;

    const bool top = row == 0;
    const bool bottom = row == LayoutConstants::TILES_HIGH - 1;
    const bool side = column == 0 || column == LayoutConstants::TILES_WIDE - 1;
    NumTopRowLetters += top;
    NumBottomRowLetters += bottom;
    // A corner tile counts here as well as in its top or bottom row.
    NumCornerLetters += (top || bottom) && side;
}

// Needs a word that is not empty, because it reads the first and last letter; calculateStats()
// calls it only for a valid word.
void WordDetails::findShape() {
    const std::string_view word = mCurrentWord;
    const auto isVowelChar = [](char character) { return isVowel(letterOfChar(character)); };

    LastLetter = letterOfChar(word.back());
    EndsInS = LastLetter == TileType::S;
    ContainsQua = word.find("QUA") != std::string_view::npos;
    IsPalindrome = std::equal(word.begin(), word.end(), word.rbegin());
    // Equal neighbours break both orders: BEST is ascending, BEE is neither ascending nor
    // descending.
    IsAscending = !anyNeighbours(word, std::greater_equal{});
    IsDescending = !anyNeighbours(word, std::less_equal{});
    HasDoubleLetters = anyNeighbours(word, std::equal_to{});
    NumVowels = static_cast<int>(std::ranges::count_if(word, isVowelChar));
    // Correct only while the word has one character per selected tile. Y is not in IS_VOWEL, so it
    // counts as a consonant.
    NumConsonants = NumLetters - NumVowels;
    StartsWithVowel = isVowelChar(word.front());
}

// The bonuses add up, and the one for T counts once per T. LETTERS earns the bonuses for long
// words, for a final S and for double letters, plus twice the one for T.
int WordDetails::shapeBonusPercent() const {
    const Player& player = *Globals::PlayerInstance;
    return (NumLetters >= LONG_WORD_LENGTH ? player.StatBonusDamageSixLetterWords : 0) +
           (EndsInS ? player.StatBonusDamageWordsEndWithS : 0) + (ContainsQua ? player.StatBonusDamageQuaWords : 0) +
           (IsPalindrome ? player.StatBonusDamagePalindromes : 0) +
           (HasDoubleLetters ? player.StatBonusDamageDoubleLetterWords : 0) +
           getLetterCount(TileType::T) * player.StatBonusDamageFromLetterT;
}

bool WordDetails::breaksLengthLimit() const {
    // Against a gem sack words of any length do damage.
    if (Globals::CurObstacle && Globals::CurObstacle->curObstacleType() == ObstacleType::GEM_SACK)
        return false;
    return NumLetters < mMinWordLengthForDamage ||
           (mMaxWordLengthForDamage > 0 && NumLetters > mMaxWordLengthForDamage);
}

void WordDetails::calculateDamage() {
    const double base = baseDamageForWeight(mTally.Weight);
    // Taken before the player's multiplier and the bonuses come in.
    BaseDamageNoBonusesOrUpgrades = toInt(base);

    double damage = base * Globals::PlayerInstance->StatDamageMultiplier;
    // A sum of 0 or less leaves the damage as it is, so negative bonuses cannot push it below the
    // multiplied base.
    if (const int percent = totalBonusPercent(); percent > 0) {
        const double boosted = damage * (1 + percent * 0.01);
        log("Bonus of {0}% damage applied to damage of {1}, which increases damage from {1} to {2}", percent, damage,
            boosted);
        damage = boosted;
    }
    // Rounded only at the end. CAT on plain tiles weighs 1.25 + 1 + 1 = 3.25, which gives a base
    // of 21.5; with a multiplier of 1 and a 20% bonus that becomes 25.8, so 26.
    TotalDamage = toInt(roundHalfUp(damage));
}

// All percentages are added before they are applied, so 20 and 30 make 50 and do not compound to
// 56.
int WordDetails::totalBonusPercent() const {
    const Player& player = *Globals::PlayerInstance;
    // The player's crystal bonus raises only the crystals' share: a sum of 40 with a bonus of 50
    // counts as 60.
    int percent = toInt(mTally.CrystalEffects[BONUS_DAMAGE_PERCENT] * (1 + player.StatBonusDamageFromCrystals * 0.01));
    percent += player.StatDamageIncrease + DamageBonusPercent;
    // The critical hit is only read, not used up, because a word can be evaluated many times
    // before it is played.
    if (player.StatNextHitCritical > 0)
        percent += player.StatCriticalDamagePercent;
    if (player.StatStatusEffectDamageIncreaseActive > 0) {
        const int boost = Globals::GameData->getStatusEffectDef(StatusEffectType::DAMAGE_INCREASE).value();
        log("Bonus damage status effect active, boosting damage by {}%", boost);
        percent += boost;
    }
    return percent;
}

} // namespace runevale
