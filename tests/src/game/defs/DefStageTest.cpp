/*
 * Feeds stage definitions the strings they are configured with and checks the parsed results and
 * the texts built from them. Each string field has its own parse call, which must run after the
 * field is set and before the result is read. Malformed letter lists and a timeline without
 * entries throw, while unknown timeline tokens and bad stage ids are skipped.
 */
#include "tests/src/GameDataFixture.h"

namespace runevale {
namespace {

using testing::ElementsAre;
using Stages = GameDataFixture;

DefStage stageBanning(const std::string& letters) {
    DefStage stage;
    stage.ChallengeBannedLetters = letters;
    stage.parseBannedLetters();
    return stage;
}

TEST_F(Stages, TimelinesGiveEntriesThresholdsAndTheStageType) {
    // Spaces inside a token are dropped, so "E 1 2" is enemy 12. A missing number gives -1 and an
    // unreadable one, as in "Ex", gives 0. The tokens "e", "$2" and the empty one produce no
    // entry.
    const ObstacleTimelineData road("E, E 1 2, S+, $, b3, Ex, S+, e, $2, , M, B, G");
    using enum ObstacleType;
    EXPECT_EQ(road.Timeline, (std::vector<ObstacleTimelineEntry>{{ENEMY, -1},
                                                                 {ENEMY, 12},
                                                                 {TREASURE_CHEST, -1},
                                                                 {MINIBOSS, 3},
                                                                 {ENEMY, 0},
                                                                 {MERCHANT, -1},
                                                                 {BOSS, -1},
                                                                 {GEM_SACK, -1}}));
    // Minibosses and bosses count as enemies, which makes five. "S+" adds no entry but records how
    // many enemies came before it: two at the first, four at the second, and -1 for a strength
    // that is never reached.
    EXPECT_EQ(std::tuple(road.NumEnemies, road.EnemiesBeforeStrength2, road.EnemiesBeforeStrength3,
                         road.EnemiesBeforeStrength4),
              std::tuple(5, 2, 4, -1));

    DefStage stage;
    // A miniboss alone leaves the stage normal; only B makes it a boss stage.
    for (const auto& [timeline, type] :
         {std::pair("B7,G", StageType::BOSS), {"C1", StageType::CHALLENGE_ENEMY}, {"G,b", StageType::NORMAL}}) {
        stage.TimelineString = timeline;
        stage.parseTimeline();
        EXPECT_EQ(stage.stageType(), type);
    }
    stage.TimelineString = "S+";
    EXPECT_THROW(stage.parseTimeline(), Error);

    stage.StagesUnlocked = "3, 0, x, 7";
    stage.parseStagesUnlocked();
    EXPECT_THAT(stage.stageDefIdsUnlocked(), ElementsAre(3, 7));
}

TEST_F(Stages, BannedLettersAreListedElevenToALine) {
    setText("stage_restriction_banned_letters", "No [letters]");
    using enum TileType;
    // The indexes come out in alphabetical order, whereas the text keeps the order in which the
    // letters were written.
    EXPECT_THAT(stageBanning("Q , A-C, Z").bannedLetterIndexes(), ElementsAre(A, B, C, Q, Z));
    EXPECT_EQ(stageBanning("Q , A-C, Z").challengeDetails(), "\n- No Q,A,B,C,Z");
    EXPECT_EQ(stageBanning("A-K").challengeDetails(), "\n- No A,B,C,D,E,F,G,H,I,J,K");
    // Eleven letters fit on a line. The twelfth, L, moves to the next line and the comma stays
    // behind.
    EXPECT_EQ(stageBanning("A-L").challengeDetails(), "\n- No A,B,C,D,E,F,G,H,I,J,K,\nL");
    EXPECT_EQ(stageBanning("0").challengeDetails(), "");
    // A range needs two different capitals in ascending order, and an empty item between commas is
    // an error too.
    for (const char* bad : {"C-C", "E-A", "A-", "q", "A,,B", "A-z"})
        EXPECT_THROW(stageBanning(bad), Error) << bad;
}

TEST_F(Stages, ChallengeDetailsNameEachRuleInForce) {
    setText("stage_allowed_value_5", "Under [value] words");
    setText("stage_restriction_enemy_damage_multiplier", "Damage x[value]");
    setText("stage_restriction_enemy_ability", "Foes use [name]");
    setText("enemy_skill_type_name_12", "[from] to [to]");
    DefStage stage;
    stage.ChallengeGameStatName = "WORDS_PLAYED";
    // In expert mode this limit fills the text, hence "Under 9 words". The health multiplier of
    // 0.5 adds no line.
    stage.ChallengeAllowedValueExpert = 9;
    stage.ChallengeEnemyDamageMultiplier = 1.5;
    stage.ChallengeEnemyHealthMultiplier = 0.5;
    stage.ChallengeSkillTypeDefId = EnemySkillType::CONVERT_TILES_LETTER;
    // The two values are letter codes in reverse order: the second, 1, is the letter converted
    // from (A), and the first, 5, is the result (E).
    stage.ChallengeSkillValue1 = 5;
    stage.ChallengeSkillValue2 = 1;
    // Resolves the statistic's name, which the details need to find the text ending in 5.
    stage.setGameStat();
    slot().ExpertMode = true;
    EXPECT_EQ(stage.challengeDetails(), "\n- Under 9 words\n- Damage x1.5\n- Foes use A to E");
}

TEST_F(Stages, GemsArePaidOncePerStarAndRoundedDownInSteps) {
    const DefStage& stage = data().getStageDef(1);
    // An earned star pays nothing more, while the platinum star, still open, pays in full.
    stage.stageData().StarTimeLimitEarned = true;
    EXPECT_EQ(stage.getGemsRewarded(StageStarType::TIME_LIMIT), 0);
    EXPECT_EQ(stage.getGemsRewarded(StageStarType::PLATINUM), stage.Star4Gems);

    // The step grows with the amount: 249 drops to 245 in fives, 499 to 475 in twenty-fives, 999
    // to 950 in fifties and 49999 to 49900 in hundreds. Very small and negative amounts pass
    // unchanged.
    for (const auto& [gems, rounded] : {std::pair(-7, -7),
                                        {4, 4},
                                        {111, 110},
                                        {249, 245},
                                        {274, 250},
                                        {499, 475},
                                        {999, 950},
                                        {49999, 49900},
                                        {50999, 50000}})
        EXPECT_EQ(DefStoryDifficulty::roundValue(gems), rounded);
}

} // namespace
} // namespace runevale
