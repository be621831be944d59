/*
 * Checks what enemy skills do to the hero, the enemy and the board, when triggers let them be
 * chosen, and what a kill pays. Most tests begin a duel, set a few hero stats, give the enemy one
 * skill through rearm and play CAT, after which the enemy answers with that skill. Two tests skip
 * the playing: one drives the choice of skills directly, the other steps from obstacle to
 * obstacle.
 */
#include "game/location/GameLocation.h"
#include "game/location/skills/EnemySkillInst.h"
#include "tests/scenarios/DuelFixture.h"

namespace runevale {
namespace {

using enum EnemySkillType;

constexpr int ARMOUR = 3;
// Armour is taken off as a plain number: 10 - 3 = 7.
constexpr int PLAIN_BLOW = Duel::ENEMY_DAMAGE - ARMOUR;
constexpr int CAT_DAMAGE = 22;

/// Gives the enemy in play other skills, from its first turn.
void rearm(Duel& game, std::vector<DefEnemySkill> skills) {
    // The list belongs to definition 1, so the enemy in play has to be made from that one. The
    // reset comes before the choice, so that health, turns and uses start anew; choosing at once
    // lets a test read the preview before any word is played.
    DefEnemy& def = Globals::GameData->mEnemyDefs.at(1);
    def.SkillDefs = std::move(skills);
    game.enemy().resetEnemy(def);
    game.enemy().selectSkill();
}

TEST(EnemySkills, BlowsAndHealsDoWhatWasPreviewed) {
    struct Case {
        DefEnemySkill skill;
        int toHero;
        int healed = 0;
    };
    // The factors act on the blow left after armour, and fractions are dropped: 7 x 1.5 = 10.5
    // gives 10, and half of 7 gives 3, which also heals the enemy. Exact damage passes the armour,
    // so 12.9 gives 12. Healing by 1.5 percent of 1000 is 15, and healing by 99 stops at the 22
    // that CAT took.
    const Case cases[] = {
        {skill(ATTACK), PLAIN_BLOW},     {skill(CRITICAL_ATTACK, 1.5), 10},      {skill(STEAL_HEALTH, 50), 3, 3},
        {skill(RANDOM_DAMAGE, 5, 3), 5}, {skill(EXACT_DAMAGE, 12.9), 12},        {skill(HEAL_SELF, 9), 0, 9},
        {skill(DO_NOTHING), 0},          {skill(HEAL_SELF_PERCENT, 1.5), 0, 15}, {skill(HEAL_SELF, 99), 0, CAT_DAMAGE},
    };
    Duel game;
    game.begin();
    game.hero().StatReduceDamageFromEnemy = ARMOUR;
    // The hero is not healed between the cases. All their blows add up to 37, well below his 150.
    for (const auto& [def, toHero, healed] : cases) {
        SCOPED_TRACE(def.name());
        rearm(game, {def});
        EXPECT_EQ(game.enemy().damageToPlayerForPreview(), toHero);
        game.dealAndPlay("CAT");
        EXPECT_EQ(game.lastEnemyDamage(), toHero);
        EXPECT_EQ(game.enemy().CurHp, Duel::ENEMY_HP - CAT_DAMAGE + healed);
    }
}

TEST(EnemySkills, BoardChangesLandEvenWhenTheHeroDodges) {
    struct Case {
        DefEnemySkill skill;
        /// The lower two rows, which the word leaves alone. They start as "ROUND LIMPB", with a crystal under the L.
        std::string_view letters;
        std::string_view backgrounds;
    };
    constexpr int Z = 26;
    // Letters count from A as 1, so 21 is the U of ROUND that turns into a Z. Random changes pass
    // over the crystal's tile even when they ask for all 15, while a whole row or column takes it
    // too. Row 7 lies off the board and changes nothing.
    const Case cases[] = {
        {skill(CREATE_RANDOM_TILES_BG_TYPE, 3, 15, 2), "ROUND LIMPB", "33333 13333"},
        {skill(CREATE_ROW_TILES_BG_TYPE, 5, 2, 2), "ROUND LIMPB", "00000 55555"},
        {skill(CREATE_COLUMN_TILES_BG_TYPE, 2, 3, 2), "ROUND LIMPB", "00020 10020"},
        {skill(CREATE_ROW_TILES_BG_TYPE, 5, 7, 2), "ROUND LIMPB", "00000 10000"},
        {skill(CREATE_RANDOM_TILES_LETTER, Z, 15), "ZZZZZ LZZZZ", "00000 10000"},
        {skill(CONVERT_TILES_LETTER, Z, 21, 15), "ROZND LIMPB", "00000 10000"},
        {skill(CREATE_ROW_TILES_LETTER, Z, 2), "ROUND ZZZZZ", "00000 10000"},
        {skill(CREATE_COLUMN_TILES_LETTER, Z, 4), "ROUNZ LIMPZ", "00000 10000"},
        {skill(DESTROY_CRYSTALS, 2), "ROUND LIMPB", "00000 00000"},
    };
    Duel game(Edition::Touch);
    game.begin();
    game.hero().StatEvasionChance = 100;
    for (const auto& [def, letters, backgrounds] : cases) {
        SCOPED_TRACE(def.name());
        rearm(game, {def});
        game.setBoard(Duel::LETTERS);
        // Placed after setBoard, so that it lies on the L of the new letters. Its background shows
        // as 1.
        game.tile(0, 2).setCrystal(CrystalTileType::RED);
        game.playWord("CAT");
        EXPECT_THAT(game.letters(), testing::EndsWith(std::string(letters)));
        EXPECT_THAT(game.backgrounds(), testing::EndsWith(std::string(backgrounds)));
    }
    EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP);
    // One case fewer than there are: not each of these skills counts as an attack that was dodged.
    EXPECT_EQ(game.stat(GameStatType::NUM_ATTACKS_DODGED), std::ssize(cases) - 1);
}

TEST(EnemySkills, ThrownGemsReachTheHero) {
    Duel game;
    game.begin({skill(THROW_GEMS, 20)});
    game.playWord("CAT");
    game.smite();
    game.waitForTurn();
    // The gems need time to reach the hero before they are counted.
    game.advance(5);
    EXPECT_EQ(game.hero().Gems, 10 + game.enemy().EnemyDef->gems());
}

TEST(EnemySkills, AnEnemyThatDestroysItselfIsPassedWithoutReward) {
    // The second skill deals 55 percent of the enemy's damage of 10, which is 5.5 and becomes 5.
    // Neither the armour of 3 nor the certain dodge set below takes anything off.
    for (const auto& [def, toHero] :
         {std::pair{skill(SELF_DESTRUCT), 0}, {skill(SELF_DESTRUCT_DAMAGE_PLAYER, 55), 5}}) {
        Duel game;
        game.begin({def});
        game.hero().StatReduceDamageFromEnemy = ARMOUR;
        game.hero().StatEvasionChance = 100;
        game.playWord("CAT");
        game.waitForTurn();
        EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP - toHero);
        EXPECT_EQ(game.stat(GameStatType::OBSTACLES_PASSED), 1);
        EXPECT_EQ(game.stat(GameStatType::ENEMIES_KILLED), 0);
        EXPECT_EQ(game.hero().Gems, 0);
    }
}

TEST(EnemySkills, AKnockOutIsEscapedOnlyByItsOwnChance) {
    Duel game;
    // The skill's own value is the chance to escape: 100 spares the hero although he has no
    // evasion, and 0 fells him although his evasion is 100.
    game.begin({skill(KNOCK_OUT, 100)});
    game.playWord("CAT");
    EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP);
    game.hero().StatEvasionChance = 100;
    rearm(game, {skill(KNOCK_OUT, 0)});
    game.dealAndPlay("CAT");
    EXPECT_EQ(game.state(), StateType::PLAYER_DEATH);
}

TEST(EnemySkills, AShieldCrystalSoftensTheBlowAlreadyChosenAndForbidsTheDodge) {
    Duel game;
    game.begin();
    game.hero().StatEvasionChance = 100;
    game.hero().StatReduceDamageFromEnemy = 2;
    game.hero().StatStatusEffectShieldDamageReductionPercent = 50;
    rearm(game, {skill(ATTACK)});
    // The crystal is laid after the blow was chosen, so the reduction must be worked out when it
    // lands: 10 - 2 = 8, and half of that is 4. With evasion at 100, any damage at all shows that
    // no dodge took place.
    game.tile(0, 0).setCrystal(CrystalTileType::BLUE);
    game.playWord("CAT");
    EXPECT_EQ(game.lastEnemyDamage(), 4);
}

TEST(EnemySkills, TriggersCooldownsAndUsesDecideTheOrder) {
    using enum EnemySkillTriggerTypes;
    struct Case {
        EnemySkillTriggerTypes trigger;
        int value;
        int cooldown;
        int maxUses;
        /// An x for each turn that goes to the triggered skill.
        std::string_view turns;
    };
    // Both fighters are unhurt, and two crystals lie on the board.
    constexpr Case CASES[] = {
        {ENEMY_TURN_NUMBER_EQUAL, 2, 1, -1, "..xxx"},      {ENEMY_TURN_NUMBER_EQUAL, 0, 3, -1, "x..x."},
        {HP_MORE_THAN_PERCENT, 99, 0, 2, "xx..."},         {HP_MORE_THAN_PERCENT, 99, 0, 0, "....."},
        {HP_LESS_THAN_PERCENT, 100, 0, -1, "....."},       {HP_LESS_THAN_PERCENT, 101, 0, 1, "x...."},
        {PLAYER_HP_MORE_THAN_PERCENT, 100, 0, 1, "....."}, {PLAYER_HP_LESS_THAN_PERCENT, 101, 0, 1, "x...."},
        {NUM_CRYSTALS_ON_BOARD, 2, 0, 1, "x...."},         {NUM_CRYSTALS_ON_BOARD, 1, 0, 1, "....."},
    };
    Duel game;
    game.begin();
    game.tile(0, 0).setCrystal(CrystalTileType::RED);
    game.tile(1, 0).setCrystal(CrystalTileType::RED);
    for (const auto& [trigger, value, cooldown, maxUses, expected] : CASES) {
        DefEnemySkill triggered = skill(HEAL_SELF);
        // Without weight it cannot win the ordinary draw, so an x can only come from its trigger.
        triggered.WeightedChance = 0;
        triggered.TriggerType = trigger;
        triggered.TriggerValue = value;
        triggered.CooldownTurns = cooldown;
        triggered.MaxUses = maxUses;
        rearm(game, {skill(DO_NOTHING), triggered});

        ObstacleEnemy& enemy = game.enemy();
        std::string turns;
        // The turns are run without words or blows, and the healing has the value 0, so health and
        // crystals stay as they are. The choice is noted before it is applied, and the turn number
        // rises before the next choice, which depends on it.
        while (turns.size() < expected.size()) {
            turns += enemy.selectedSkillInst()->SkillDef->SkillTypeDefId == HEAL_SELF ? 'x' : '.';
            enemy.applySkill();
            enemy.incrementNumTurns();
            enemy.selectSkill();
        }
        EXPECT_EQ(turns, expected) << "trigger " << static_cast<int>(trigger) << " at " << value;
    }
}

TEST(Enemy, AKillCountsTheWholeBlowAsOverkillAndPaysItsBonuses) {
    Duel game;
    game.begin();
    game.enemy().CurHp = CAT_DAMAGE;
    game.hero().CurHp = 10;
    game.hero().StatDarkestHourLifeLeechPercent = 10;
    game.hero().StatEnemyGemsBonusPercent = 10;
    game.hero().StatEnemyDropGemsOnHitPercent = 50;
    game.playWord("CAT");
    // The leech is 10 percent of the blow of 22, and its 2.2 counts as 3.
    EXPECT_EQ(game.hero().CurHp, 13);
    EXPECT_EQ(game.stat(GameStatType::OVERKILL_DAMAGE), CAT_DAMAGE);
    EXPECT_EQ(game.stat(GameStatType::NUM_ENEMIES_KILLED_EXACT_DAMAGE), 1);
    EXPECT_EQ(game.stat(GameStatType::ENEMIES_KILLED_ONE_WORD), 0);
    game.advance(10);
    EXPECT_EQ(game.hero().Gems, 50 + 6 + 4);
}

TEST(Enemy, RandomOnesNeverRepeatAndGrowStrongerByTheCountOfNormalOnes) {
    Duel game;
    game.walk("E,b1,S+,E,E,E,E,E,G");
    std::vector<int> strengths;
    int previousId = 0;
    // Obstacles are created one after another without fighting, until one that is no enemy ends
    // the loop.
    for (; CurrentBattle::facingEnemy(); CurrentBattle::location().createNextObstacle()) {
        if (const DefEnemy& def = *game.enemy().EnemyDef; def.Type == EnemyType::NORMAL) {
            // The exchange hands back the id before, and 0 the first time. Other kinds of enemy in
            // between do not reset it.
            EXPECT_NE(std::exchange(previousId, def.DefId), def.DefId);
            strengths.push_back(def.Strength);
        }
    }
    EXPECT_THAT(strengths, testing::ElementsAre(1, 1, 2, 2, 2, 2));
}

} // namespace
} // namespace runevale
