/*
 * Checks that battle hints come up at the right moment, and only the first time. One test plays
 * whole stages and lists the hints met on the way, while the others cause a single hint through a
 * typed word, a tile background, a crystal or a wound. Which hints have been seen is kept in the
 * save, so a test first clears that mark and then triggers the same event twice: the first time
 * must show the hint, the second must not.
 */
#include "engine/controls/Callout.h"
#include "framework/PlayerDataManager.h"
#include "framework/states/StateType.h"
#include "game/tiles/TileBoard.h"
#include "tests/scenarios/DuelFixture.h"
#include "tests/support/game/MapGame.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using namespace testing;
using enum MortlinTutorialType;

/// The hints that come up on the way to the results.
std::vector<MortlinTutorialType> hintsOfStage(MapGame& game, int stageId) {
    std::vector<MortlinTutorialType> hints;
    std::optional<MortlinTutorialType> showing;
    game.startStage(stageId);
    // Makes any word strong enough to get through the stage quickly.
    game.hero().StatDamageMultiplier = 1000;
    game.playUntil([&] {
        // The exchange stores the current hint and returns the one before, so a hint is listed
        // when it appears and not again in each frame it stays up. Closing it resets the stored
        // value, so the same hint coming back would be listed twice.
        if (const auto hint = game.tutorial(); hint != std::exchange(showing, hint) && hint)
            hints.push_back(*hint);
        return game.showsResults();
    });
    return hints;
}

TEST(BattleTutorials, EachComesAtItsPlaceOnceAndNeverForAnExpert) {
    const struct {
        int stageId;
        const char* timeline;
        std::vector<MortlinTutorialType> hints;
    } lessons[] = {
        {1, "E1,G", {HOW_TO_PLAY, GEM_SACK}},
        {2, "E1,$,G", {LETTER_RARITIES, TREASURE_CHESTS}},
        {3, "E1,M,E1,G", {ENEMY_INFO, MERCHANT}},
        {4, "E1,G", {IN_GAME_HELP}},
    };
    for (const bool expert : {false, true}) {
        MapGame game{Edition::Touch};
        game.save().ExpertMode = expert;
        // Clears the hints of all lessons before the first stage is played, so one that turns up
        // in the wrong stage is caught as well.
        for (const auto& lesson : lessons)
            std::ranges::for_each(lesson.hints, [&](MortlinTutorialType hint) { game.forget(hint); });
        for (const auto& [stageId, timeline, hints] : lessons) {
            SCOPED_TRACE(stageId);
            game.setTimeline(stageId, timeline);
            EXPECT_EQ(hintsOfStage(game, stageId), expert ? std::vector<MortlinTutorialType>() : hints);
            // The second visit to the same stage finds every hint already seen.
            EXPECT_THAT(hintsOfStage(game, stageId), IsEmpty());
        }
    }
}

TEST(BattleTutorials, TheFirstValidWordAndEachKindOfTileAreExplainedOnce) {
    MapGame game;
    game.walk("E1,G");
    game.waitForTurn();
    game.setBoard("CATSE ROUND LIMPB");
    game.forget(ATTACKING);
    game.type("CA");
    EXPECT_FALSE(game.tutorial());
    game.type("T");
    ASSERT_EQ(game.tutorial(), ATTACKING);
    game.pressKey(KeyCode::ENTER);
    ASSERT_TRUE(game.isPlayersTurn()) << "the key that closes the hint must not attack as well";

    using enum TileBgType;
    for (const auto& [kind, hint] : {std::pair{STONE, TILE_STONE},
                                     {CRACKED, TILE_CRACKED},
                                     {PLAGUE, TILE_PLAGUE},
                                     {SPIKE, TILE_SPIKE},
                                     {POISON, TILE_POISON},
                                     {WHIRLWIND, TILE_WHIRLWIND},
                                     {DUPLICATOR, TILE_DUPLICATOR},
                                     {FLIPPED, TILE_FLIPPED}}) {
        game.forget(hint);
        game.board().createRowTilesOfBgType(kind, 2, 3);
        ASSERT_EQ(game.tutorial(), hint);
        game.closeTutorial();
        // Clears the first batch, so that the missing hint below is tested against newly made
        // tiles of the kind.
        game.board().purifyBoard(true);
        game.board().createRandomTilesOfBgType(kind, 1, 3);
        EXPECT_FALSE(game.tutorial());
        game.board().purifyBoard(true);
    }
}

TEST(BattleTutorials, TheFirstCrystalIsExplainedAtItsTileOnce) {
    Duel game;
    game.save().CrystalsUnlocked = true;
    game.save().TutorialsViewed.erase(static_cast<int>(TILE_CRYSTAL));
    game.begin();
    game.playWord("CAT");
    // One digit per tile, row by row, 0 being a plain tile. The crystal is at the first place,
    // which CAT has just emptied.
    ASSERT_EQ(game.backgrounds(), "10000 00000 00000");
    ASSERT_EQ(MapGame::tutorial(), TILE_CRYSTAL);
    EXPECT_EQ(game.find<Callout>()->origin(), &game.tile(0, 0));
    EXPECT_TRUE(game.save().flagIsSet(FlagType::SPAWNED_TUTORIAL_CRYSTAL));

    game.waitForTurn();
    game.setBoard(Duel::LETTERS);
    // High enough to turn all three refilled tiles into crystals, yet no hint may follow.
    game.hero().NextCrystalBonusSpawnChance = 1000;
    game.playWord("CAT");
    EXPECT_EQ(game.backgrounds(), "11100 00000 00000");
    EXPECT_FALSE(MapGame::tutorial());
}

TEST(BattleTutorials, AHeroHurtByAMinibossIsGivenOnePotionOnce) {
    MapGame game;
    game.save().ConsumableStoreLocked = false;
    // A reference into the save, so it shows the gift as soon as the game adds it.
    int& potions = game.save().ConsumableData.at(DefConsumable::HEALTH_POTION_ID).NumOwned;
    potions = 0;
    game.forget(MINIBOSS_POTION);
    game.walk("b1,G");
    for (const int gift : {1, 0}) {
        game.waitForTurn();
        game.hero().CurHp = 69;
        game.dealAndPlay("CAT");
        EXPECT_EQ(game.tutorial() == MINIBOSS_POTION, gift == 1);
        // Reads the gift and takes it away again. The hero is thus without potions in the second
        // pass too, and only the earlier hint can be the reason why he gets none.
        EXPECT_EQ(std::exchange(potions, 0), gift);
    }
}

} // namespace
} // namespace runevale
