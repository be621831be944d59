/*
 * Lays words on the board of a running duel, lets WordDetails evaluate the tiles together with the
 * spelled word, and checks damage, validity, statistics and memory use. The tiles and the word are
 * separate arguments, which lets a test pass tiles that do not spell the word. The hero's stats
 * and the shared game data are changed before an evaluation that should see them.
 */
#include "tests/scenarios/DuelFixture.h"
#include "tests/src/AllocationCounter.h"

namespace runevale {
namespace {

/// Lays `word` on the board from its top left corner, row by row, and returns its tiles.
std::vector<LetterTile*> lay(Duel& game, std::string_view word, const std::map<char, TileBgType>& backgrounds = {}) {
    game.setBoard(word, backgrounds);
    std::vector<LetterTile*> tiles;
    // A place counts along the rows, so on a board five wide place 7 is column 2 of row 1. The
    // tiles come back in the order of the word's letters.
    for (int place = 0; place < std::ssize(word); ++place)
        tiles.push_back(&game.tile(place % LayoutConstants::TILES_WIDE, place / LayoutConstants::TILES_WIDE));
    return tiles;
}

WordDetails evaluate(Duel& game, std::string_view word) {
    WordDetails details;
    details.calculateStats(lay(game, word), word);
    return details;
}

TEST(WordDetails, DamageFollowsTheCurveAndTheHerosBonuses) {
    Duel game;
    game.begin();
    Player& hero = game.hero();
    hero.StatBonusDamagePalindromes = 100;
    hero.StatBonusDamageQuaWords = 50;
    hero.StatBonusDamageFromLetterT = 10;
    const std::pair<std::string_view, int> cases[] = {{"AT", 0},    {"ZZQ", 0},   {"CAR", 22},  {"NOON", 52},
                                                      {"QUAD", 56}, {"TART", 31}, {"SOUND", 32}};
    for (const auto& [word, damage] : cases)
        EXPECT_EQ(evaluate(game, word).TotalDamage, damage) << word;

    // SOUND gave 32 in the table too, so a negative increase must leave the damage as it was.
    hero.StatDamageIncrease = -30;
    EXPECT_EQ(evaluate(game, "SOUND").TotalDamage, 32);

    hero.StatDamageMultiplier = 1.2;
    hero.StatBonusDamageFromCrystals = 10;
    hero.StatDamageIncrease = 5;
    Globals::GameData->mCrystalDefs.at(1).BonusDamagePercent = 15;
    // The crystal has to be set between laying and calculating, so this cannot go through
    // evaluate, which would lay the word again.
    const auto tiles = lay(game, "CLAMS");
    tiles.front()->setCrystal(CrystalTileType::ORANGE);
    WordDetails details;
    details.calculateStats(tiles, "CLAMS");
    EXPECT_EQ(details.BaseDamageNoBonusesOrUpgrades, 35);
    EXPECT_EQ(details.TotalDamage, 52);
}

TEST(WordDetails, AWeightBeyondTheCurveTakesItsLastValue) {
    Duel game;
    game.begin();
    WordDetails details;
    // Eleven Q tiles supply the weight while the string, also eleven letters long, supplies a
    // valid word; no real word would be this heavy.
    details.calculateStats(lay(game, "QQQQQQQQQQQ"), "INFORMATION");
    EXPECT_EQ(details.TotalDamage, WORD_DAMAGE_BASE.back());
}

TEST(WordDetails, AChallengesLimitsLeaveAWordValidButHarmless) {
    Duel game;
    // With both limits at 4, CATS alone may do damage: CAT is too short and SOUND too long. They
    // are set before the stage begins.
    game.stageDef(1).ChallengeMinWordLength = 4;
    game.stageDef(1).ChallengeMaxWordLength = 4;
    game.begin({skill(EnemySkillType::DO_NOTHING)}, StageStarType::CHALLENGE);
    for (const std::string_view word : {"CAT", "CATS", "SOUND"}) {
        const WordDetails details = evaluate(game, word);
        EXPECT_TRUE(details.IsValidWord);
        EXPECT_EQ(details.TotalDamage > 0, word.size() == 4) << word;
    }
}

TEST(WordDetails, ShapesAndPlacesAreCountedIntoTheStatistics) {
    using enum GameStatType;
    Duel game;
    game.begin();
    for (const std::string_view word : {"INFORMATION", "ALMOST", "SHYLY", "FOX"})
        evaluate(game, word).modifyStats(1);
    // The board is five wide and three high. INFORMATION fills two rows and the first column,
    // ALMOST and SHYLY one row each. Corners are 3 + 2 + 2 + 1 = 8. The most vowels is a maximum,
    // the 5 of INFORMATION, where the letter counts are sums.
    const std::pair<GameStatType, int> expected[] = {
        {NUM_ENTIRE_ROWS_MATCHED, 4},  {NUM_ENTIRE_COLUMNS_MATCHED, 1},   {NUM_CORNER_LETTERS_USED, 8},
        {ASCENDING_WORDS_SPELLED, 2},  {DESCENDING_WORDS_SPELLED, 0},     {WORDS_NO_VOWELS, 1},
        {NUM_WORDS_SPELLED_TWO_YS, 2}, {NUM_WORDS_SPELLED_11_LETTERS, 1}, {NUM_LETTER_O_USED, 4},
        {NUM_LETTER_X_USED, 1},        {MOST_VOWELS_IN_ONE_WORD, 5},      {NUM_TIMES_SPELLED_SPECIAL_WORD_2, 1},
    };
    for (const auto& [stat, value] : expected)
        EXPECT_EQ(game.stat(stat), value) << static_cast<int>(stat);
}

TEST(WordDetails, EvaluatingAWordAllocatesNothing) {
    if (!AllocationCounter::isAvailable())
        GTEST_SKIP() << "The sanitizer keeps its own allocator";
    Duel game;
    game.begin();
    // Each of these makes the evaluation write to the log.
    game.hero().StatStatusEffectDamageIncreaseActive = 1;
    const auto tiles = lay(game, "INFORMATION", {{'T', TileBgType::SPIKE}});
    tiles.front()->setCrystal(CrystalTileType::WHITE);
    // The driver's record of the log is not the game's doing.
    runtime().traced.removeOwnedBy(game);
    // The driver's own listener stores each line in a vector, which allocates; this one takes the
    // lines and keeps nothing.
    runtime().traced.add({&game, [](std::string_view) {}});
    WordDetails details;

    const AllocationCounter allocations;
    // The first word is rejected and the second accepted, so both outcomes are measured on the
    // same tiles.
    details.calculateStats(tiles, "INFORMATIOX");
    details.calculateStats(tiles, "INFORMATION");
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(details.TotalDamage, details.BaseDamageNoBonusesOrUpgrades);
    // Laying a word builds a vector, so the count must rise now. This has to follow the check for
    // zero because the counter runs on.
    lay(game, "CAT");
    EXPECT_GT(allocations.count(), 0) << "the counter sees nothing";
}

} // namespace
} // namespace runevale
