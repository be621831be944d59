/*
 * Checks the letter board as the player handles it: spelling, taking letters back, submitting and
 * swapping, along with tile backgrounds, crystals and the bag that deals the letters. Most tests
 * run in a Duel, where the board, the enemy's skills and both sides' health are known, so damage
 * can be compared exactly. A picked letter leaves the board and a copy of it stands in the word
 * row; expectBoardAtRest checks that these two views agree after all flights have ended. Several
 * tests act while tiles are still moving, as that is when the views could drift apart.
 */
#include "framework/PlayerDataManager.h"
#include "game/location/GameLocation.h"
#include "game/tiles/BestWordData.h"
#include "game/tiles/LetterTimelineManager.h"
#include "game/tiles/WordTile.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/StatusEffectManager.h"
#include "tests/scenarios/DuelFixture.h"

#include <random>

namespace runevale {
namespace {

using enum TileBgType;

// Positions are compared only after this pause, since tiles on their way are not yet at their
// places.
constexpr double FLIGHTS_OVER_SECONDS = 0.4;

// Swapping uses up the turn, so this returns only after the enemy has acted as well.
void swapTiles(Duel& game) {
    game.tap(CurrentBattle::hud().swapSpell());
    game.waitForTurn();
}

/// Every tile is either in the word or back in its place, and no word tile is left over.
void expectBoardAtRest(Duel& game) {
    game.playUntil([&] { return game.isPlayersTurn(); });
    game.advance(FLIGHTS_OVER_SECONDS);
    const auto& word = game.board().SelectedTiles();
    // With CAT spelled there must be three word tiles and twelve letter tiles. A tile lost or
    // doubled in flight breaks one of the two counts.
    ASSERT_EQ(game.findAll<WordTile>().size(), word.size());
    ASSERT_EQ(game.findAll<LetterTile>().size(), TileBoard::NUM_TILES - word.size());
    for (const LetterTile* tile : game.findAll<LetterTile>()) {
        ASSERT_TRUE(tile->Clickable && !tile->IsDark);
        ASSERT_EQ(tile->x(), tile->OriginalX);
        ASSERT_EQ(tile->y(), tile->OriginalY);
    }
    // The copies stand in the order in which the letters were picked, so the two lists are
    // compared place by place.
    for (std::size_t place = 0; const WordTile* copy : game.board().WordTiles()) {
        ASSERT_TRUE(copy->Clickable);
        ASSERT_EQ(copy->tileType(), word.at(place++)->tileType());
    }
}

// The parameter is the edition, as both must keep the same board rules.
class EachBoard : public testing::TestWithParam<Edition> {};

TEST_P(EachBoard, AWordIsSpelledReturnedSubmittedAndAnswered) {
    Duel game(GetParam());
    game.begin({skill(EnemySkillType::ATTACK)});
    const Button& submit = *CurrentBattle::hud().submitButton();

    game.spellWord("CATSB");
    EXPECT_FALSE(submit.isEnabled());
    EXPECT_GT(game.board().WordTiles().back()->y(), game.board().WordTiles().front()->y()) << "it is still flying";
    expectBoardAtRest(game);
    // Tapping the fourth letter sends back that one and those after it, here S and B, which leaves
    // CAT.
    game.tap(game.centerOf(game.board().WordTiles().at(3)));
    EXPECT_EQ(game.word().currentWord(), "CAT");
    expectBoardAtRest(game);

    game.submitWord();
    game.waitForTurn();
    EXPECT_EQ(game.enemy().CurHp, Duel::ENEMY_HP - 22);
    EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP - Duel::ENEMY_DAMAGE);
    // Only the first three places were used and refilled. The other letters must stay where they
    // were.
    EXPECT_EQ(game.letters().substr(3), Duel::LETTERS.substr(3));
    EXPECT_EQ(game.battle().BestWordInfo->Word, "CAT");
    expectBoardAtRest(game);
}

TEST_P(EachBoard, ASwapCostsATurnAndSparesTheSpecialTiles) {
    Duel game(GetParam());
    game.begin({skill(EnemySkillType::ATTACK)});
    game.setBoard("QQQQQ QQQQQ QQQZX", {{'Z', STONE}, {'X', FLIPPED}});
    swapTiles(game);

    // Thirteen Qs were swapped away, while the stone Z and the flipped X keep their letter, place
    // and background, shown as 2 and 9.
    EXPECT_LE(std::ranges::count(game.letters(), 'Q'), 1);
    EXPECT_THAT(game.letters(), testing::EndsWith("ZX"));
    EXPECT_EQ(game.backgrounds(), "00000 00000 00029");
    EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP - Duel::ENEMY_DAMAGE);
    // One turn has passed and the enemy has struck once, just as after a word.
    EXPECT_EQ(game.battle().numTurns(), 1);
    expectBoardAtRest(game);
}

TEST_P(EachBoard, InputInEveryFrameLeavesTheBoardWholeAndTheBattleFreeToBeLeft) {
    Duel game(GetParam());
    game.begin({skill(EnemySkillType::CREATE_RANDOM_TILES_BG_TYPE, static_cast<int>(DUPLICATOR), 1, 2)});
    // So much health keeps the enemy alive through all rounds, and full evasion protects the hero,
    // so the battle cannot end under the random input.
    game.enemy().CurHp = game.enemy().MaxHp = 1e6;
    game.hero().StatEvasionChance = 100;
    // The fixed seed gives the same sequence in every run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto touch = [&](const DisplayObject* object) {
        game.post(PointerInput::Action::Down, game.centerOf(object));
        game.post(PointerInput::Action::Up, game.centerOf(object));
        // Just one frame passes per touch, so the next one arrives while tiles are still flying.
        game.step();
    };
    const auto actAtRandom = [&] {
        const auto& row = game.board().WordTiles();
        // Half of the draws, 4 to 7, fall to the default and touch a random board tile. The others
        // are shared evenly by swap, submit, taking back a letter and touching the word row.
        switch (random() % 8) {
        case 0: return touch(CurrentBattle::hud().swapSpell());
        case 1: return touch(CurrentBattle::hud().submitButton());
        case 2: return game.board().removeLastLetterFromWord();
        case 3: return row.empty() ? game.step() : touch(row[random() % row.size()]);
        default: return touch(game.board().Tiles()[random() % TileBoard::NUM_TILES]);
        }
    };
    const auto spellInOneBreath = [&] {
        // Clicking the first letter returns the whole word, which must be home before the board is
        // dealt anew.
        game.board().onCurrentWordLetterClicked(0);
        expectBoardAtRest(game);
        game.setBoard(Duel::LETTERS);
        for (const int column : {0, 1, 2, 3})
            touch(&game.tile(column, 0));
    };

    constexpr int ROUNDS = 12;
    for (int round = 0; round < ROUNDS; ++round) {
        spellInOneBreath();
        // In even rounds the fourth letter is still flying back when the word is submitted.
        if (round % 2 == 0)
            game.board().removeLastLetterFromWord();
        touch(CurrentBattle::hud().submitButton());
        for (int action = 0; action < 200; ++action)
            actAtRandom();
        // A failed ASSERT leaves only the helper it stands in. The wrapper stops this test as
        // well.
        ASSERT_NO_FATAL_FAILURE(expectBoardAtRest(game));
    }
    EXPECT_GE(game.stat(GameStatType::WORDS_PLAYED), ROUNDS);

    // Leaves the battle with a letter flying back and a word just submitted. Nothing of either may
    // show up on the new board.
    spellInOneBreath();
    game.board().removeLastLetterFromWord();
    game.board().submitWordClickedCB();
    Globals::startGame();
    game.waitUntilLoaded();
    expectBoardAtRest(game);
}

INSTANTIATE_TEST_SUITE_P(Editions, EachBoard, testing::Values(Edition::Desktop, Edition::Touch));

TEST(Board, ATypedLetterTakesTheBestTileThatLosesNoDamage) {
    Duel game;
    game.begin();
    game.setBoard("CATTT CAUND CIMPB");
    game.tile(0, 0).setBgType(CRACKED);
    game.tile(0, 2).setCrystal(CrystalTileType::RED);
    game.tile(1, 0).setBgType(STONE);
    game.tile(2, 0).setBgType(SPIKE);
    game.tile(3, 0).setBgType(CRACKED);
    game.tile(4, 0).setBgType(POISON);

    game.pressKey(KeyCode::BACKSPACE);
    // The C with the crystal wins over the plain and the cracked one, and the first A skips the
    // stone. The second A finds only the stone and Z is not on the board, so neither adds a tile.
    // The T on the spike is taken, as a cracked one would lose damage.
    game.type("CAAZT");
    EXPECT_THAT(game.board().SelectedTiles(),
                testing::ElementsAre(&game.tile(0, 2), &game.tile(1, 1), &game.tile(2, 0)));
}

TEST(Board, ALetterFlyingBackIsDimmedWithTheRest) {
    Duel game;
    game.begin();
    game.type("CATS");
    game.pressKey(KeyCode::BACKSPACE);
    game.pressKey(Globals::PlayerData->getKeyBinding(KeyBinding::ATTACK));
    game.waitForState(StateType::ENEMY_ACT);
    // The S is on its way back when the attack starts, so it must be dimmed along with the tiles
    // that lay still. The damage is that of CAT without it.
    EXPECT_EQ(game.countTiles([](const LetterTile* tile) { return tile->IsDark; }), TileBoard::NUM_TILES);
    EXPECT_EQ(game.enemy().CurHp, Duel::ENEMY_HP - 22);
}

TEST(Board, ATouchDuringTheBlowAtTheSackChangesNothing) {
    BattleGame game;
    game.walk("G");
    game.waitForTurn();
    game.setBoard(Duel::LETTERS);
    game.spellWord("CATS");
    game.submitWord();
    // Comes while the blow is under way. If it counted, its letter would start a new word in the
    // empty row.
    game.tap(game.centerOf(game.board().tileAt(4, 2)));
    EXPECT_TRUE(game.board().WordTiles().empty());
    game.playToResults();
    EXPECT_EQ(game.stat(GameStatType::NUM_WORDS_SPELLED_4_LETTERS), 1);
    EXPECT_EQ(game.stat(GameStatType::PALINDROMES_SPELLED), 0);
    EXPECT_GT(game.hero().Gems, 0);
}

TEST(Board, AWordKeepsItsEffectsWhenTheDamageBoostStartsOrEnds) {
    Duel game;
    game.begin();
    CurrentBattle::hud().statusEffectMgr()->addStatusEffect(StatusEffectType::DAMAGE_INCREASE, 1);
    // The blue crystal's word is played while the boost runs out, the orange one starts a new
    // boost. The shield must be active after both.
    for (const CrystalTileType crystal : {CrystalTileType::BLUE, CrystalTileType::ORANGE}) {
        game.setBoard(Duel::LETTERS, {{'T', SPIKE}});
        game.tile(0, 0).setCrystal(crystal);
        game.playWord("CAT");
        EXPECT_EQ(game.hero().StatStatusEffectShieldActive, 1);
        EXPECT_EQ(game.hero().StatStatusEffectDamageIncreaseActive, crystal == CrystalTileType::ORANGE);
    }
    // Only the two spikes, one per word, have cost health.
    EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP - 2 * 20);
}

TEST(Board, AWordSubmittedJustBeforeAChestLosesNoTiles) {
    BattleGame game;
    game.walk("M,$,E1,G");
    game.waitForState(StateType::MERCHANT);
    game.playUntil([] { return CurrentBattle::location().PlayerWalking; });
    game.setBoard(Duel::LETTERS);
    game.spellWord("CAT");
    // Submits at the last moment, within 20 units of the place where the chest stops the hero, so
    // that the word and the chest overlap.
    game.waitFor("the last steps",
                 [] { return CurrentBattle::obstacle().x() < LayoutConstants::OBSTACLE_PLAYER_ENGAGE_X + 20; });
    game.submitWord();
    game.waitForState(StateType::TREASURE_CHEST_MINIGAME);
    game.playUntil([&] { return game.isPlayersTurn(); });
    EXPECT_EQ(game.findAll<LetterTile>().size(), TileBoard::NUM_TILES);
}

TEST(Board, AShieldCrystalWorksInTheArenaWhereNoSkillIsChosen) {
    Duel game;
    game.settings().setArenaMode();
    Globals::startGame();
    game.waitUntilLoaded();
    game.waitForTurn();
    // Keeps the enemy alive after the word, so that it can still be asked for its skill.
    game.hero().StatDamageMultiplier = 0.1;
    game.setBoard(Duel::LETTERS);
    game.tile(0, 0).setCrystal(CrystalTileType::BLUE);
    game.playWord("CAT");
    EXPECT_EQ(game.hero().StatStatusEffectShieldActive, 1);
    EXPECT_EQ(game.enemy().selectedSkillInst(), nullptr);
}

TEST(Backgrounds, EachHasItsEffectOnAWordAndIsGoneOnceUsed) {
    struct Case {
        TileBgType bgType;
        int toEnemy;
        int toHero;
        GameStatType stat;
    };
    using enum GameStatType;
    // Both Os of the word have the background.
    constexpr Case CASES[] = {
        {NORMAL, 26, 0, WORDS_DOUBLE_LETTERS},          {CRACKED, 10, 0, NUM_TILES_USED_CRACKED},
        {PLAGUE, 10, 0, NUM_TILES_USED_PLAGUE},         {SPIKE, 26, 40, NUM_TILES_USED_SPIKE},
        {POISON, 26, 14, NUM_TILES_USED_POISON},        {WHIRLWIND, 26, 0, NUM_TILES_USED_WHIRLWIND},
        {DUPLICATOR, 26, 0, NUM_TILES_USED_DUPLICATOR}, {FLIPPED, 26, 0, NUM_TILES_USED_FLIPPED},
    };
    Duel game;
    game.begin();
    for (const auto& [bgType, toEnemy, toHero, stat] : CASES) {
        SCOPED_TRACE(static_cast<int>(bgType));
        game.hero().CurHp = Duel::HERO_HP;
        game.enemy().CurHp = Duel::ENEMY_HP;
        game.setBoard("ROOTS", {{'O', bgType}});
        game.playWord("ROOT");
        EXPECT_EQ(game.enemy().CurHp, Duel::ENEMY_HP - toEnemy);
        EXPECT_EQ(game.hero().CurHp, Duel::HERO_HP - toHero);
        EXPECT_EQ(game.stat(stat), bgType == NORMAL ? 1 : 2);
        EXPECT_EQ(game.board().numBadTiles(), 0);
    }
}

TEST(Backgrounds, StoneCannotBePickedUntilItsCounterRunsOut) {
    Duel game;
    game.begin();
    LetterTile& stone = game.tile(0, 0);
    stone.setBgType(STONE, 2);
    // A shorter counter does not replace the longer one, so the stone still starts at 2.
    stone.setBgType(STONE, 1);
    for (const int turnsLeft : {2, 1, 0}) {
        EXPECT_EQ(stone.turnCounter(), turnsLeft);
        game.tap(game.centerOf(&stone));
        ASSERT_EQ(stone.selected(), turnsLeft == 0);
        if (turnsLeft > 0)
            swapTiles(game);
    }
}

TEST(Backgrounds, PlagueAndDuplicatorsSpreadAndWearOffTogetherUnlessPermanent) {
    Duel game;
    game.begin();
    for (const TileBgType bgType : {PLAGUE, DUPLICATOR}) {
        // The B is given no counter and is therefore permanent, while the O at (1, 1) lasts three
        // turns.
        game.setBoard(Duel::LETTERS, {{'B', bgType}});
        game.tile(1, 1).setBgType(bgType, 3);
        // The two tiles become 3, then 5. At the third turn's end the O and its three offshoots
        // wear off together, and only the permanent tile is left. Each duplicator offshoot also
        // copied the O, which makes four of them, whereas plague leaves the letters alone.
        for (const int expected : {3, 5, 1}) {
            game.board().updateEndOfTurn();
            EXPECT_EQ(game.count(bgType), expected);
        }
        EXPECT_EQ(std::ranges::count(game.letters(), 'O'), bgType == DUPLICATOR ? 4 : 1);
    }
}

TEST(Backgrounds, AWhirlwindChangesItsLetterButNeverToABannedOne) {
    Duel game;
    // Every letter but U and Z is banned. As the whirlwind must also change its letter each turn,
    // it can only go back and forth between these two.
    game.stageDef(1).ChallengeBannedLetters = "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,V,W,X,Y";
    game.stageDef(1).parseBannedLetters();
    game.begin();
    game.setBoard("U", {{'U', WHIRLWIND}});
    for (const TileType expected : {TileType::Z, TileType::U, TileType::Z}) {
        swapTiles(game);
        EXPECT_EQ(game.tile(0, 0).tileType(), expected);
    }
}

TEST(Backgrounds, PurifyingCountsTheWordsCrackedLettersAtOnce) {
    Duel game;
    game.begin();
    game.setBoard(Duel::LETTERS, {{'A', CRACKED}, {'B', STONE}});
    game.spellWord("CAT");
    game.board().purifyBoard(true);
    // CAT is worth its full 22 without being spelled again, so cleaning must reach the copy in the
    // word as well as the board.
    EXPECT_EQ(game.word().TotalDamage, 22);
    EXPECT_EQ(game.board().WordTiles().at(1)->bgType(), NORMAL);
    EXPECT_EQ(game.board().numBadTiles(), 0);
}

TEST(Bag, DealsEachLetterItsShareAndHonoursBansOnlyInTheChallenge) {
    Duel game;
    game.stageDef(1).ChallengeBannedLetters = "A,B,C";
    game.stageDef(1).parseBannedLetters();
    for (const StageStarType star : {StageStarType::FINISH_STAGE, StageStarType::CHALLENGE}) {
        game.startStage(1, star);
        auto expected = SPAWN_CHANCES;
        // Index 0 is expected to stay empty for both stars, and the challenge also clears the
        // three banned letters after it.
        std::fill_n(expected.begin(), star == StageStarType::CHALLENGE ? 4 : 1, 0);
        LetterTimelineManager bag;
        // Drawing exactly one bagful, 98 letters or 85 without the 13 banned ones, must give each
        // letter its share. The second pass shows that the bag then refills with the same shares.
        for (int pass = 0; pass < 2; ++pass) {
            decltype(expected) dealt{};
            for (int draw = 0; draw < (star == StageStarType::CHALLENGE ? 85 : 98); ++draw)
                ++dealt.at(letterIndex(bag.getNextLetter()));
            EXPECT_EQ(dealt, expected);
        }
    }
}

TEST(Bag, TheFirstCrystalComesWithTheFirstRefill) {
    Duel game;
    game.save().CrystalsUnlocked = true;
    game.begin();
    game.playWord("CAT");
    // The crystal takes the first of the three places that CAT left empty.
    EXPECT_EQ(game.backgrounds(), "10000 00000 00000");
}

} // namespace
} // namespace runevale
