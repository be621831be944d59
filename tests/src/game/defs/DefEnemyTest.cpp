/*
 * Checks how an enemy's health, damage, rewards and word modifier follow from its definition and
 * the current mode. The fixture sets up one enemy and borrows stage 1 from the shared data, and
 * each test switches mode through settings() or the slot's ExpertMode. Most numbers are chosen to
 * leave a fraction, so that the expected values also fix where it is cut off.
 */
#include "game/tiles/WordDetails.h"
#include "tests/src/GameDataFixture.h"

namespace runevale {
namespace {

class Enemies : public GameDataFixture {
protected:
    Enemies() {
        enemy.MaxHp = 25;
        enemy.MaxHpPercentPerLevel = 58;
        enemy.MaxHpExpert = 40;
        enemy.TurnBasedDamage = 7.9;
        enemy.TurnBasedDamagePercentPerLevel = 50;
        enemy.AttackIntervalS = 2.5;
        enemy.DamagePerSecond = 1.5;
        enemy.BaseGems = 10;
        enemy.MaxGemsPercentPerLevel = 10;
        enemy.BaseBookXp = 2.5;
        enemy.MaxBookXpPercentPerLevel = 50;
        enemy.ModifierTypeDefId = enemy.PlatinumModifierTypeDefId = DefEnemy::NO_MODIFIER;
        stage.ChallengeEnemyDamageMultiplier = stage.ChallengeEnemyHealthMultiplier = 1.5;
        stage.PlatinumStarEnemyLevel = 7;
        stage.PlatinumStarEnemyLevelExpert = 1;
    }

    std::array<int, 4> values() const { return {enemy.maxHp(), enemy.damage(), enemy.gems(), enemy.bookXp()}; }

    DefEnemy enemy;
    DefStage& stage = data().mStageDefs.at(1);
};

TEST_F(Enemies, ValuesFollowTheStarAndTheMode) {
    EXPECT_EQ(values(), (std::array{25, 7, 10, 2}));
    settings().setStoryMode(stage, StageStarType::CHALLENGE);
    // Damage loses its fraction before the multiplier: 7.9 becomes 7, and 7 x 1.5 = 10.5 gives 10,
    // where 7.9 x 1.5 would have given 11.
    EXPECT_EQ(values(), (std::array{37, 10, 10, 2}));
    settings().setStoryMode(stage, StageStarType::PLATINUM);
    // Level 7 adds six steps of growth: damage 7 x (1 + 6 x 0.5) = 28, gems 10 x 1.6 = 16, book
    // experience 2.5 x 4 = 10. Health is pinned at 111, just under the 112 that 25 x 4.48 gives on
    // paper.
    EXPECT_EQ(values(), (std::array{111, 28, 16, 10}));
    slot().ExpertMode = true;
    EXPECT_EQ(values(), (std::array{40, 0, 11, 2}));
    settings().setArenaMode();
    // Arena damage comes from the rate and the interval: 1.5 x 2.5 = 3.75, cut to 3.
    EXPECT_EQ(enemy.damage(), 3);
}

TEST_F(Enemies, EachModifierRuleMultipliesZeroesOrSparesTheWord) {
    WordDetails word;
    word.NumLetters = 5;
    word.NumVowels = 2;
    word.NumCornerLetters = 1;
    word.NumTopRowLetters = 3;
    word.NumBottomRowLetters = 0;
    word.NumCrystals = 4;
    word.HasDoubleLetters = true;
    word.StartsWithVowel = false;
    word.LastLetter = TileType::S;

    // Each case starts from 7 damage: 10 means multiplied by 1.5 and cut, 7 untouched, 0
    // cancelled. Paired values sit on either side of a rule's limit. For the five-letter word,
    // rules 2 and 3 both apply at 5, but rule 2 no longer does at 4, nor rule 3 at 6.
    const struct {
        int rule;
        double value2;
        int damage;
    } cases[] = {{2, 5, 10},   {2, 4, 7},  {3, 5, 10},  {3, 6, 7},  {4, 5, 10}, {4, 4, 7},   {5, 1, 7},   {5, 99, 7},
                 {6, 1, 7},    {7, 0, 10}, {8, 2, 10},  {8, 3, 7},  {9, 0, 7},  {10, 0, 0},  {11, 0, 10}, {12, 0, 7},
                 {13, 19, 10}, {13, 5, 7}, {14, 1, 10}, {14, 2, 7}, {15, 1, 7}, {15, 2, 0},  {16, 3, 10}, {16, 4, 7},
                 {17, 3, 7},   {17, 4, 0}, {18, 0, 10}, {18, 1, 7}, {19, 1, 0}, {20, 4, 10}, {20, 5, 7},  {21, 4, 7},
                 {21, 5, 0},   {22, 5, 7}, {22, 6, 0},  {23, 5, 7}, {23, 4, 0}, {24, 1, 0},  {25, 1, 0},  {26, 0, 7},
                 {27, 2, 7},   {27, 3, 0}, {28, 19, 7}, {28, 5, 0}};
    enemy.ModifierValue1 = 1.5;
    for (const auto& test : cases) {
        enemy.ModifierTypeDefId = test.rule;
        enemy.ModifierValue2 = test.value2;
        EXPECT_EQ(enemy.calculateActualDamage(7, word), test.damage) << "rule " << test.rule << ", " << test.value2;
    }

    enemy.ModifierTypeDefId = 29;
    EXPECT_THAT([&] { enemy.calculateActualDamage(7, word); }, failsWith("modifier type 29"));
    // The platinum star uses its own modifier id, NO_MODIFIER here, so the unknown rule 29 is no
    // longer consulted and the call stops throwing.
    settings().setStoryMode(stage, StageStarType::PLATINUM);
    EXPECT_TRUE(enemy.hasModifier());
    EXPECT_EQ(enemy.calculateActualDamage(7, word), 7);
    EXPECT_EQ(enemy.modifierDesc(), "");
}

TEST_F(Enemies, ModifierTextsShowCountsAsNumbersAndCodesAsLetters) {
    setText("enemy_modifier_1.5", "half again");
    for (const char* token : {"enemy_modifier_desc_3", "enemy_modifier_desc_6", "enemy_modifier_desc_7"})
        setText(token, "[value1]/[value2]/[value3]");
    // The first value is shown through a text looked up by its number, "enemy_modifier_1.5". A
    // marker that the rule does not use stays in the text.
    EXPECT_EQ(DefEnemy::getModifierDesc(3, 1.5, 5, 20), "half again/5/[value3]");
    // Rule 6 reads its values as letter codes with A as 1, so 5 is E and 20 is T. Codes outside 1
    // to 26, such as 0 and 27, become empty text.
    EXPECT_EQ(DefEnemy::getModifierDesc(6, 1.5, 5, 20), "half again/E/T");
    EXPECT_EQ(DefEnemy::getModifierDesc(6, 1.5, 0, 27), "half again//");
    EXPECT_EQ(DefEnemy::getModifierDesc(7, 1.5, 5, 20), "half again/[value2]/[value3]");
}

} // namespace
} // namespace runevale
