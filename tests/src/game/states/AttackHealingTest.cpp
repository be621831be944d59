/*
 * Checks the healing that an attack gives and the crystal bonus for a word's length, each against
 * a table of inputs and expected results, without playing a battle.
 */
#include "game/states/AttackHealing.h"
#include "game/PlayerStats.h"
#include "game/states/StatePlayerAttack.h"
#include "game/tiles/WordDetails.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

TEST(Attack, EachLeechHealsItsWholePartAndOneMore) {
    GameDriver game;
    struct Case {
        PlayerStats hero;
        int letters;
        int dealt;
        bool kills;
        int healing;
    };
    // At 10 percent, 20 dealt gives 2 and one more, so 3; with 25 dealt, two leeches of 2.5 give 2
    // + 1 each, so 6. In the killing row 4.5 counts as 4, plus one, plus 4 for the death, so 9.
    const Case cases[] = {
        {{.StatLifeLeechOnHitPercent = 10}, 3, 20, false, 3},
        {{.StatLifeLeechOnHitPercent = 10}, 3, 5, false, 1},
        {{.StatLifeLeechOnHitPercent = 10}, 3, 1, false, 0},
        {{.StatLifeLeechFiveLetterWords = 10}, 4, 20, false, 0},
        {{.StatLifeLeechFiveLetterWords = 10, .StatLifeLeechOnHitPercent = 10}, 5, 25, false, 6},
        {{.StatLifeLeechOverkillDamage = 50, .StatHealOnMonsterDeath = 4}, 3, 9, false, 0},
        {{.StatLifeLeechOverkillDamage = 50, .StatHealOnMonsterDeath = 4}, 3, 9, true, 9},
        {{.StatStatusEffectStealHealthPercent = 50}, 3, 9, false, 0},
        {{.StatStatusEffectStealHealthActive = 1, .StatStatusEffectStealHealthPercent = 50}, 3, 9, false, 5},
    };
    for (const Case& attack : cases) {
        WordDetails word;
        word.NumLetters = attack.letters;
        // The overkill is the same number as the damage dealt, so the two rows with 9 and an
        // overkill leech differ in the kill alone.
        word.OverKillDamage = attack.dealt;
        EXPECT_EQ(healingFromAttack(attack.hero, word, attack.dealt, attack.kills), attack.healing) << &attack - cases;
    }
}

TEST(Attack, LongerWordsBringCrystalsSooner) {
    // The pairs for 9 and 12 letters expect the same bonus: it stops growing at nine.
    for (const auto& [letters, bonus] :
         {std::pair{3, 0}, {4, 5}, {5, 10}, {6, 20}, {7, 40}, {8, 60}, {9, 100}, {12, 100}})
        EXPECT_EQ(StatePlayerAttack::crystalBonusForLength(letters), bonus) << letters;
}

} // namespace

} // namespace runevale
