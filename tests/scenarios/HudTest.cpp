/*
 * Plays battles through a simulated game and checks what the battle screen shows, which input it
 * accepts and where its parts lie. A test builds its own game, brings it to a known moment by
 * walking a timeline or entering the arena, then acts by keys, taps and game time. Results are
 * read back from the running battle, its hud and the play statistics. The battle is reached
 * through shared static state, so the hud can be asked for only once a battle is loaded. The later
 * tests compare rectangles taken in one common coordinate space, several of them over a range of
 * screen sizes.
 */
#include "Constants.h"
#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/TextSprite.h"
#include "engine/display/TextureAtlas.h"
#include "engine/runtime/KeyCode.h"
#include "framework/states/StateType.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpEnemySkill.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpHelpIcon.h"
#include "game/ui/battle/CmpPlayerHud.h"
#include "game/ui/battle/CmpStatusEffectIcon.h"
#include "game/ui/battle/StatusEffectManager.h"
#include "game/ui/battle/ValueModifiedNotifiersManager.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "tests/support/game/BattleGame.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using namespace testing;

// Adds the starting points that the tests share: meetEnemy() ends on the player's turn with a
// fixed board, enterArena() ends as soon as loading is done, and letTheEnemyAct() ends in the
// middle of the enemy's move.
class HudGame : public BattleGame {
public:
    using BattleGame::BattleGame;

    static CmpGameHud& hud() { return CurrentBattle::hud(); }

    /// The player's first turn, with one potion of each kind.
    void meetEnemy(StageStarType star = StageStarType::FINISH_STAGE) {
        // Potions are granted before the walk, so the battle starts with them. Exactly one of each
        // lets a test see a button run out after a single use.
        save().ConsumableStoreLocked = false;
        for (auto& [id, potion] : save().ConsumableData)
            potion.NumOwned = 1;
        walk("E1,E1,G", star);
        waitForTurn();
        // Set only once the turn has come, so that the tests know their letters: the first row
        // spells CAT.
        setBoard("CATSE ROUND LIMPB");
    }
    // Does not wait for the player's turn. Tests that need it call waitForTurn() themselves, and
    // one uses the time before it.
    void enterArena() {
        settings().setArenaMode();
        Globals::startGame();
        waitUntilLoaded();
    }
    bool isExplaining() const { return find<Callout>() != nullptr; }
    /// A feeble word, so that the enemy lives to show the name of its skill.
    void letTheEnemyAct() {
        hero().StatDamageMultiplier = 0.01;
        // Callers may arrive with any board, so one that holds CAT is set here.
        setBoard("CATSE ROUND LIMPB");
        spellWord("CAT");
        submitWord();
        // Returns while the enemy is still acting, which is when the name of its skill can be
        // found on screen.
        waitForState(StateType::ENEMY_ACT);
    }
};

TEST(Hud, AStageIsPlayedByKeyboardAloneThroughItsHints) {
    GameDriver game{Edition::Desktop};
    game.startStage(1);
    // The condition also does the playing: each time it is asked, it selects a word if none is
    // selected, presses Enter, and then looks for the results.
    game.waitFor(
        "the results",
        [&] {
            if (game.isPlayersTurn() && game.board().SelectedTiles().empty())
                game.type(game.bestWord());
            // Pressed whatever is showing, so the same key has to send the word and get past a
            // hint.
            game.pressKey(KeyCode::ENTER);
            // If it is still the player's turn, the word was not sent. Backspace takes back the
            // selection, because a new word is typed only when no tile is selected.
            if (game.isPlayersTurn())
                game.pressKey(KeyCode::BACKSPACE);
            return game.showsResults();
        },
        200);
    EXPECT_TRUE(BattleGame::settings().FinishedStage);
}

TEST(Hud, EachToggleKeyOpensWithOnePressAndClosesWithTheNext) {
    HudGame game;
    game.meetEnemy();
    // The word stays selected through the whole loop: Space needs it for the definition, and the
    // attack at the end plays it.
    game.type("CAT");
    for (const int key : {KeyCode::ESCAPE, KeyCode::F1, KeyCode::TAB, KeyCode::SPACE}) {
        SCOPED_TRACE(KeyCode::nameOf(key));
        game.pressKey(key);
        // Gives whatever has opened time to settle before the second press.
        game.advance(0.5);
        EXPECT_TRUE(game.battle().Paused);
        game.pressKey(key);
        // No time passes after the second press, so closing has to give the turn back at once.
        EXPECT_TRUE(game.isPlayersTurn());
        // The keys open different things, so each kind is checked after every key, and the status
        // effects must be running again too.
        EXPECT_FALSE(game.popup() || game.isExplaining() || game.hud().statusEffectMgr()->paused());
    }

    // Opens the definition once more, so that a single Enter has to both close it and attack.
    game.pressKey(KeyCode::SPACE);
    game.pressKey(KeyCode::ENTER);
    EXPECT_EQ(game.state(), StateType::PLAYER_ATTACK) << "the attack key closes the definition and attacks";
    game.waitForTurn();
    EXPECT_TRUE(game.showsText("Cat: "));
}

TEST(Hud, EscapeLeavesTheMerchantWithoutPausing) {
    HudGame game;
    game.walk("M,E1,G");
    game.waitForState(StateType::MERCHANT);
    game.advance(1);
    // Pausing on top of the merchant nests two stops. Resuming may lift only its own, or the
    // effects would run on while the merchant is still open.
    game.tap(game.hud().pauseButton());
    game.tapToken("button_resume");
    EXPECT_TRUE(game.hud().statusEffectMgr()->paused()) << "the merchant had stopped the effects";

    game.pressKey(KeyCode::ESCAPE);
    EXPECT_FALSE(game.popup());
    game.waitForTurn();
}

TEST(Hud, TheTouchThatClosesTheEnemyCalloutDoesNothingElse) {
    HudGame game{Edition::Touch};
    game.meetEnemy();
    // The first tap opens the callout. The second lands on the swap button, but may only close the
    // callout; had it reached the button, a spell would be counted.
    game.tap(game.centerOf(Globals::CurObstacle));
    ASSERT_TRUE(game.battle().enemyInfoCalloutShowing());

    game.tap(game.centerOf(game.hud().swapSpell()));
    EXPECT_TRUE(game.isPlayersTurn());
    EXPECT_EQ(game.stat(GameStatType::NUM_SPELLS_USED), 0);
}

TEST(Hud, PotionsAndTheSwapAreOfferedOnlyWhenTheyWouldAct) {
    HudGame game;
    game.meetEnemy();
    const CmpGameHud& hud = game.hud();
    // The keys 1 and 2 stand for potions. At full health and without a bad tile neither has
    // anything to do, so none may be spent.
    game.type("12");
    EXPECT_EQ(game.stat(GameStatType::POTIONS_USED), 0);
    // One selected letter is enough to disable the swap; Backspace frees it again for the steps
    // below.
    game.type("C");
    EXPECT_FALSE(hud.swapSpell()->isEnabled());
    game.pressKey(KeyCode::BACKSPACE);

    // The stone gives the purifying potion a bad tile to clear.
    game.setBoard("CATSE ROUND LIMPB", {{'B', TileBgType::STONE}});
    // The swap is cast by key here, and it costs the turn: the enemy acts next.
    game.pressKey(KeyCode::CONTROL);
    game.waitForState(StateType::ENEMY_ACT);
    game.waitForTurn();
    // Keeps health below its maximum whatever the enemy's move did, so that the health potion has
    // something to heal.
    game.hero().modifyCurHp(-1);
    game.tap(hud.purifyPotionButton());
    game.tap(hud.healthPotionButton());
    EXPECT_EQ(game.board().numBadTiles(), 0);
    EXPECT_EQ(game.hero().CurHp, game.hero().MaxHp);

    // Hurt again, so that missing health cannot be the reason for the disabled button. The single
    // potion from meetEnemy() is gone.
    game.hero().modifyCurHp(-1);
    EXPECT_FALSE(hud.healthPotionButton()->isEnabled()) << "none is left";
}

TEST(Hud, TheArenasSwapIsIgnoredOnTheWayAndThenCoolsDown) {
    HudGame game;
    game.enterArena();
    CmpBattleButtonSwapSpell& swap = *game.hud().swapSpell();
    game.hud().update(1);
    // Tapped twice too early, once before the first turn and once while the hero walks on; the
    // count must still be zero after both.
    game.tap(&swap);
    game.smite();
    game.waitFor("the walk", [] { return CurrentBattle::location().PlayerWalking; });
    game.tap(&swap);
    EXPECT_EQ(game.stat(GameStatType::NUM_SPELLS_USED), 0);

    game.waitForTurn();
    game.tap(&swap);
    EXPECT_EQ(game.stat(GameStatType::NUM_SPELLS_USED), 1);
    EXPECT_FALSE(swap.isEnabled());
    // The whole cooldown is handed to the hud in one update, so the test need not play through it.
    game.hud().update(Globals::GameData->getSpellDef(DefSpell::SWAP_SPELL_ID).actualCooldownS());
    EXPECT_TRUE(swap.isEnabled());
}

TEST(Hud, EffectTurnsAddUpToNineAndTheColumnClosesItsGaps) {
    using enum StatusEffectType;
    HudGame game;
    game.meetEnemy();
    StatusEffectManager& effects = *game.hud().statusEffectMgr();
    // The second SHIELD adds to the first instead of taking a new place: 8 + 3 would be 11, but is
    // held at 9. Three icons result, in the order SHIELD, DAMAGE_INCREASE, STEAL_HEALTH_BONUS.
    for (const auto& [type, turns] : {std::pair{SHIELD, 8}, {DAMAGE_INCREASE, 1}, {STEAL_HEALTH_BONUS, 2}, {SHIELD, 3}})
        effects.addStatusEffect(type, turns);
    // This is the place of DAMAGE_INCREASE, which has one turn left and will be gone after the
    // next word.
    const double secondPlace = effects.activeStatusIcons().at(1)->y();

    game.dealAndPlay("CAT");

    ASSERT_EQ(effects.activeStatusIcons().size(), 2u);
    // The word used up one turn of each effect: SHIELD went from 9 to 8, and STEAL_HEALTH_BONUS
    // from 2 to 1, moving up into the freed second place.
    EXPECT_EQ(effects.activeStatusIcons()[0]->currentValue(), 8);
    EXPECT_EQ(effects.activeStatusIcons()[1]->y(), secondPlace);
    EXPECT_EQ(game.hero().StatStatusEffectDamageIncreaseActive, 0);
    EXPECT_EQ(game.stat(GameStatType::DAMAGE_BONUS_USED), 1);
}

TEST(Hud, AnEffectsFadeWaitsOutAPauseAndEndsWithARenewal) {
    HudGame game;
    game.enterArena();
    game.waitForTurn();
    StatusEffectManager& effects = *game.hud().statusEffectMgr();
    effects.addStatusEffect(StatusEffectType::SHIELD, 1);
    // The same icon is read again after the renewal, so adding the effect a second time has to
    // keep it rather than put a new one in its place.
    const CmpStatusEffectIcon& icon = *effects.activeStatusIcons().front();
    // Leaves 3 of the duration; the step after it leaves about 2, by which time the icon is
    // fading.
    effects.updateRealTime(icon.statusEffectDef().duration() - 3);
    game.advance(1);

    game.tap(game.hud().pauseButton());
    const double alpha = icon.alpha();
    // Longer than what is left of the effect, so it would run out here if the pause did not hold
    // it.
    game.advance(3);
    // Being below 1 proves that the fade had begun; without that, an unchanged alpha would show
    // nothing.
    EXPECT_THAT(icon.alpha(), AllOf(Eq(alpha), Lt(1)));

    game.tapToken("button_resume");
    effects.addStatusEffect(StatusEffectType::SHIELD, 1);
    game.advance(1);
    EXPECT_EQ(icon.alpha(), 1);
}

TEST(Hud, MoreNumbersThanThePoolHoldsReplaceTheOldest) {
    HudGame game;
    game.meetEnemy();
    ValueModifiedNotifiersManager* numbers = game.hud().valueModifiedNotifiersManager();
    // Ten numbers are shown, the first two as gains and the rest as losses with a fraction. The
    // loss of 3.8 must read "3", so the fraction is cut off rather than rounded and the sign is
    // dropped. Eight numbers fit, so 1 and 2 give way.
    for (int amount = 1; amount <= 10; ++amount)
        game.hud().showPlayerHpModified(amount <= 2 ? amount : -amount - 0.8);
    game.advance(0.6);
    EXPECT_THAT(game.showingTexts(numbers), ElementsAre("3", "4", "5", "6", "7", "8", "9", "10"));
    game.advance(1);
    EXPECT_THAT(game.showingTexts(numbers), IsEmpty());
}

TEST(Hud, ASmallGainEndsARunningGemCountOnTheNewTotal) {
    HudGame game;
    game.meetEnemy();
    game.hero().awardGems(150);
    // Stops while the count is still climbing towards 150, so that the second gain arrives in the
    // middle of it.
    game.advance(0.3);
    EXPECT_THAT(game.showingTexts(game.hud().playerHud()), Not(Contains("150")));
    game.hero().awardGems(5);
    game.advance(1);
    EXPECT_THAT(game.showingTexts(game.hud().playerHud()), Contains("155"));
}

TEST(Hud, TheLongestWordsStayInsideThePanelOfRecentWords) {
    HudGame game;
    game.meetEnemy();
    game.hero().StatDamageMultiplier = 10;
    // All fifteen tiles are needed for the word, so no longer one can be played on this board.
    game.setBoard("ACKNO WLEDG MENTS");
    game.playWord("ACKNOWLEDGMENTS");
    const Label* words =
        game.find<Label>([](Label& label) { return label.text().find("Acknowledgments: ") != std::string::npos; });
    ASSERT_TRUE(words);
    // The swap button's left edge serves as the right-hand limit of the panel.
    EXPECT_LE(words->boundsIn(&game.battle()).right(), game.hud().swapSpell()->x());
}

TEST(Hud, EveryHelpIconOfEachStarCanBePressedAndHasItsText) {
    using enum StageStarType;
    for (const StageStarType star : {FINISH_STAGE, TIME_LIMIT, CHALLENGE, PLATINUM}) {
        HudGame game{Edition::Touch};
        game.meetEnemy(star);
        // U is the middle tile of the middle row, so the stone lies in the centre of the board.
        game.setBoard("CATSE ROUND LIMPB", {{'U', TileBgType::STONE}});
        // An active effect and a half-spelled word put more on the screen for the help to explain.
        game.hud().statusEffectMgr()->addStatusEffect(StatusEffectType::SHIELD, 2);
        game.spellWord("CA");
        game.tap(game.hud().helpButton());
        game.advance(0.5);

        const std::vector<CmpHelpIcon*> icons = game.findAll<CmpHelpIcon>();
        // The count is the same for every kind of star. A part added to or taken from the help
        // changes it.
        EXPECT_EQ(icons.size(), 15u) << "the stone in the centre takes the board's icon";
        for (const CmpHelpIcon* icon : icons) {
            game.tap(icon);
            ASSERT_EQ(game.findAll<Callout>().size(), 1u);
            // No text may contain "<" or "["; the second bracket in the pattern stands for itself.
            EXPECT_THAT(game.showingTexts(game.find<Callout>()), Each(Not(ContainsRegex("[<[]"))));
            // Closed directly, so that the next tap goes to its own icon and the count of one
            // callout holds each time.
            game.find<Callout>()->close();
        }
        game.tapToken("button_exit_help");
        EXPECT_TRUE(game.isPlayersTurn());
    }
}

TEST(Hud, TheHelpForTheEnemysBarsStandsOnThemWhereTheyLieAtABossesFeet) {
    HudGame game({.edition = Edition::Touch, .device = iosDevice(960, 640)});
    game.walk("B1,G");
    game.waitForTurn();
    const ObstacleBase& boss = CurrentBattle::obstacle();
    // The rest of the test has meaning only if the bars lie at the feet on this stage.
    ASSERT_TRUE(boss.barsAtFeet());
    const auto* bar = game.find<ProgressBarHorizontal>({}, &CurrentBattle::obstacle());
    ASSERT_NE(bar, nullptr);
    // Measured before the help opens, as the place its icon has to match.
    const Rect bars = bar->boundsIn(nullptr);

    game.tap(game.hud().helpButton());
    game.advance(0.5);
    const CmpHelpIcon* icon =
        game.find<CmpHelpIcon>([](CmpHelpIcon& each) { return each.category() == HelpCategory::OBSTACLE_ENEMY_HUD; });
    ASSERT_NE(icon, nullptr);
    const Point centre = icon->boundsIn(nullptr).center();
    EXPECT_NEAR(centre.x, bars.center().x, 1);
    // On the bar, or just above it, so that it points at it.
    constexpr double JUST_ABOVE = 5;
    EXPECT_GE(centre.y, bars.y - JUST_ABOVE);
    EXPECT_LE(centre.y, bars.bottom());
}

TEST(Hud, TheClockAndTheChallengeLeaveABossesBrowClearOnTheSmallestStage) {
    for (const StageStarType star : {StageStarType::TIME_LIMIT, StageStarType::CHALLENGE}) {
        SCOPED_TRACE(static_cast<int>(star));
        HudGame game({.edition = Edition::Touch, .device = iosDevice(960, 640)});
        game.walk("B1,G", star);
        game.waitForTurn();
        const ObstacleBase& boss = CurrentBattle::obstacle();
        const Rect figure = boss.boundsIn(nullptr);
        // The middle half of the figure's width, from 20 to 50 percent of its height. A figure 200
        // wide and 300 high at the origin has its brow from 50 to 150 across and 60 to 150 down.
        const Rect brow{figure.x + figure.width * 0.25, figure.y + figure.height * 0.2, figure.width * 0.5,
                        figure.height * 0.3};

        const CmpPlayerHud& strip = *game.hud().playerHud();
        std::vector<const DisplayObject*> parts{strip.clockIcon(), strip.challengeLabel(),
                                                strip.challengeProgressBar()};
        // The parts that this kind of star does not use are null. At least one must remain, or
        // there would be nothing to measure.
        std::erase(parts, nullptr);
        ASSERT_FALSE(parts.empty());
        Rect row = parts.front()->boundsIn(nullptr);
        for (const DisplayObject* part : parts)
            row = row.united(part->boundsIn(nullptr));
        // The plate under the read-out reaches a little further on either side.
        constexpr double PLATE_PADDING = 8;
        // Moving the left edge out by 8 and adding 16 to the width widens the row by 8 on both
        // sides.
        row = {row.x - PLATE_PADDING, row.y, row.width + 2 * PLATE_PADDING, row.height};
        EXPECT_TRUE(row.intersected(brow).isEmpty());
        EXPECT_LE(row.right(), Constants::STAGE_WIDTH);
    }
}

/// The stages of the desktop, a small and a wide phone, and a tablet.
std::vector<std::pair<std::string_view, GameOptions>> everySize() {
    return {
        {"desktop", {.edition = Edition::Desktop}},
        {"small", {.edition = Edition::Touch, .device = iosDevice(960, 640)}},
        {"wide", {.edition = Edition::Touch, .device = iosDevice(2436, 1125)}},
        {"tablet", {.edition = Edition::Touch, .device = iosDevice(2732, 2048)}},
    };
}

TEST(Hud, ABossesBarTheNameOfItsSkillAndTheScoreLeaveItsFaceClearAtEverySize) {
    for (const auto& [name, options] : everySize()) {
        SCOPED_TRACE(name);
        HudGame game(options);
        game.walk("B1,G");
        game.waitForTurn();
        const ObstacleBase& boss = CurrentBattle::obstacle();
        const Rect figure = boss.boundsIn(nullptr);
        // Below its ears and crown, the upper half of the figure is its face.
        const Rect face{figure.x, figure.y + figure.height * 0.2, figure.width, figure.height * 0.3};
        // Both rectangles are in the same outermost space, so they can be compared although the
        // objects have different parents.
        const auto meetsFace = [&](const DisplayObject& object) {
            return !object.boundsIn(nullptr).intersected(face).isEmpty();
        };
        // The search starts at the enemy, so that it finds the enemy's bar and not another one on
        // the screen.
        const auto* bar = game.find<ProgressBarHorizontal>({}, &CurrentBattle::obstacle());
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(meetsFace(*bar));
        EXPECT_GE(bar->boundsIn(nullptr).y, game.hud().playerHud()->scoreLabel()->boundsIn(nullptr).bottom());
        // At its feet the bar lies on the ground, clear of its claws.
        if (boss.barsAtFeet())
            EXPECT_GE(bar->boundsIn(nullptr).y, figure.y + boss.textureHeight());
        // Nor does the score lie on its head, crown and all.
        const auto* score = game.find<TextSprite>({}, game.hud().playerHud()->scoreLabel());
        ASSERT_NE(score, nullptr);
        // Reaches to the very top of the figure, unlike the face above, which leaves out the
        // uppermost fifth.
        const Rect head{figure.x, figure.y, figure.width, figure.height * 0.5};
        // Measures the drawn characters rather than the label's box, carried from the text's own
        // space into the common one.
        EXPECT_TRUE(score->matrixTo(nullptr).apply(score->glyphBounds()).intersected(head).isEmpty());

        // Comes after the checks of the bar and the score, since the skill's name is there only
        // once the enemy acts.
        game.letTheEnemyAct();
        const auto* skillName = game.find<CmpEnemySkill>();
        ASSERT_NE(skillName, nullptr);
        EXPECT_FALSE(meetsFace(*skillName));
        // At its feet it stands above the bars; over its head it may cover them for a moment.
        if (boss.barsAtFeet())
            EXPECT_TRUE(skillName->boundsIn(nullptr).intersected(bar->boundsIn(nullptr)).isEmpty());
    }
}

TEST(Hud, TheNameOfAnEnemysSkillLeavesItsFaceAndMostOfItInSightAtEverySize) {
    // A short enemy and a taller one; a quarter of the figure is about its feet.
    for (const std::string timeline : {"E1,G", "E9,G"}) {
        for (const auto& [name, options] : everySize()) {
            SCOPED_TRACE(fmt::format("{} {}", timeline, name));
            HudGame game(options);
            game.walk(timeline);
            game.waitForTurn();
            game.letTheEnemyAct();

            const Rect figure = CurrentBattle::obstacle().boundsIn(nullptr);
            const auto* skillName = game.find<CmpEnemySkill>();
            ASSERT_NE(skillName, nullptr);
            // The part of the figure hidden by the name. It must miss the face and stay under a
            // quarter of the height: less than 50 on a figure 200 high.
            const Rect covered = skillName->boundsIn(nullptr).intersected(figure);
            const Rect face{figure.x, figure.y + figure.height * 0.2, figure.width, figure.height * 0.3};
            EXPECT_TRUE(covered.intersected(face).isEmpty());
            EXPECT_LT(covered.height, figure.height / 4);
        }
    }
}

TEST(Hud, ARedrawLeavesTheNameOfAnEnemysSkillWhereItWasShown) {
    // On the smallest stage it stands across the strip's lower edge, clear of the enemy's face.
    HudGame game({.edition = Edition::Touch, .device = iosDevice(960, 640)});
    game.walk("E1,G");
    game.waitForTurn();
    game.letTheEnemyAct();
    const auto* skillName = game.find<CmpEnemySkill>();
    ASSERT_NE(skillName, nullptr);
    const Rect shown = skillName->boundsIn(nullptr);

    // Asks for a redraw, which the next step carries out; the name must not be placed anew by it.
    game.hud().invalidate();
    game.step();
    EXPECT_EQ(skillName->boundsIn(nullptr), shown);
}

TEST(Hud, NoFigureThatMeetsTheHeroIsLargerThanTheScoreMakesRoomFor) {
    HudGame game;
    game.walk("E1,G");
    game.waitForTurn();
    const TextureAtlas* atlas = Globals::AssetManagerInstance->getTextureAtlas(ObstacleBase::ATLAS_NAME);
    ASSERT_NE(atlas, nullptr);
    const TextureList pictures = atlas->getTextures("");
    // With no pictures the loop would pass without checking anything.
    ASSERT_FALSE(pictures.empty());
    for (const Texture* picture : pictures) {
        SCOPED_TRACE(picture->name());
        // A picture that outgrows either limit fails here under its own name, even if no other
        // test meets that figure.
        EXPECT_LE(picture->height(), ObstacleBase::TALLEST_FIGURE_HEIGHT);
        EXPECT_LE(picture->width(), ObstacleBase::WIDEST_FIGURE_WIDTH);
    }
}

} // namespace
} // namespace runevale
