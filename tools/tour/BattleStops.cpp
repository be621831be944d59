/*
 * Drives battles into chosen situations and photographs them for the tour: locations, the battle
 * display, star challenges, encounters, game modes and results. Each visit builds its own game, so
 * nothing set up on that object is carried to the next visit. Within a visit the steps share one
 * running game and depend on their order: a step waits for a turn or state, sets the scene, takes
 * the picture, and closes what it opened before the next step begins.
 */
#include "tools/tour/Tour.h"

#include "Constants.h"
#include "engine/controls/Callout.h"
#include "framework/states/StateType.h"
#include "game/location/ObstacleBase.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpHelpIcon.h"
#include "game/ui/battle/StatusEffectManager.h"
#include "tests/support/game/MapGame.h"

#include <fmt/format.h>
#include <set>

namespace runevale {
namespace {

// Changes the save in place, so it affects the battles started later from the same game. Two of
// each potion means that none is shown as used up.
void stockPotions(GameDriver& game) {
    game.save().ConsumableStoreLocked = false;
    for (auto& [id, potion] : game.save().ConsumableData)
        potion.NumOwned = 2;
}

// Needs a battle with its display on screen. The help is closed again after the picture, so the
// caller goes on from where it was.
void shootHelp(const Camera& camera, GameDriver& game, std::string_view name) {
    game.tap(CurrentBattle::hud().helpButton());
    camera.shoot(game, name);
    game.tapToken("button_exit_help");
}

void shootPause(const Camera& camera, GameDriver& game, std::string_view name) {
    game.tap(CurrentBattle::hud().pauseButton());
    camera.shoot(game, name);
    game.tapToken("button_resume");
}

} // namespace

void visitLocations(const Camera& camera) {
    // Each deal is a board of three rows of five letters, paired with a word that can be spelled
    // from it. A new pair must keep to that: W, I, Z, A, R and D are all in the first board.
    constexpr std::pair<std::string_view, std::string_view> DEALS[] = {
        {"WEQIA OTZNR DUSLE", "WIZARD"},  {"LOTEA NMRIN BUTSC", "LANTERN"}, {"GEYOA PLSRN THUMI", "GLYPHS"},
        {"BEOTR IMDAU NLSBE", "BRAMBLE"}, {"NEDOT ARUGI SHLEM", "DRAGONS"}, {"TAHEU ORNIS DLCEW", "THUNDER"},
    };
    std::set<int> seen;
    BattleGame game(camera.options());
    stockPotions(game);
    for (const auto& [id, stage] : Globals::GameData->mStageDefs) {
        // Several stages can share a location, and only the first one met is photographed.
        if (!seen.insert(stage.LocationId).second)
            continue;
        // The location has just been inserted, so the size is at least 1 and the first location
        // takes deal 0. With six deals, the seventh location starts again at deal 0.
        const auto& [letters, word] = DEALS[(seen.size() - 1) % std::size(DEALS)];
        game.startStage(id);
        game.playUntil([&] { return game.isPlayersTurn(); });
        game.dealAndPlay("CLOUD");
        game.playUntil([&] { return game.isPlayersTurn(); });
        game.dealAndPlay("STORM");
        game.playUntil([&] { return game.isPlayersTurn(); });
        game.setBoard(letters);
        // The word is spelled but not submitted, so the picture shows it laid out on the player's
        // turn.
        game.spellWord(word);
        camera.shoot(game, std::to_string(stage.LocationId));
    }
}

void visitHud(const Camera& camera) {
    using enum TileBgType;
    BattleGame game(camera.options());
    stockPotions(game);
    game.walk("E9,E1,M,E1,$,b1,G");
    camera.snap(game, "entrance", 0.2);
    game.waitForTurn();
    // The effects are added directly, so the picture does not depend on the fight happening to
    // bring them.
    for (const auto effect :
         {StatusEffectType::SHIELD, StatusEffectType::DAMAGE_INCREASE, StatusEffectType::STEAL_HEALTH_BONUS})
        CurrentBattle::hud().statusEffectMgr()->addStatusEffect(effect, 3);
    // The board has no letter twice, so a letter is enough to name the tile that gets a kind. C, A
    // and T are left plain for the word spelled below.
    game.setBoard("CATSE ROUND LIMPB", {{'S', STONE},
                                        {'R', CRACKED},
                                        {'O', PLAGUE},
                                        {'U', SPIKE},
                                        {'N', POISON},
                                        {'L', WHIRLWIND},
                                        {'M', DUPLICATOR},
                                        {'B', FLIPPED}});
    camera.shoot(game, "turn");
    game.tap(game.centerOf(Globals::CurObstacle));
    camera.shoot(game, "enemy");
    game.waitForTurn();
    game.spellWord("CAT");
    // Only a desktop has the key for this. The second press undoes the first, so that the pause
    // picture starts from the plain battle.
    if (camera.isDesktop()) {
        game.pressKey(KeyCode::SPACE);
        camera.shoot(game, "definition");
        game.pressKey(KeyCode::SPACE);
    }
    shootPause(camera, game, "pause");

    game.tap(CurrentBattle::hud().helpButton());
    camera.shoot(game, "help");
    int number = 0;
    // The icons are gathered once and stay valid while the help is open. Each callout is closed
    // before the next tap, so that find meets just the one in question. The pictures are numbered
    // from help-01.
    for (const CmpHelpIcon* icon : game.findAll<CmpHelpIcon>()) {
        game.tap(icon);
        camera.shoot(game, fmt::format("help-{:02}", ++number), 0.3);
        game.find<Callout>()->close();
    }
    game.tapToken("button_exit_help");

    // Submits the CAT spelled before the pause and help pictures, which must therefore leave the
    // word in place.
    game.submitWord();
    camera.snap(game, "attack", 0.7);
    game.waitForState(StateType::ENEMY_ACT);
    camera.snap(game, "enemy-act", 0.7);
}

void visitStars(const Camera& camera) {
    using enum StageStarType;
    BattleGame game(camera.options());
    // The first entry names std::pair so that the type of the list can be deduced. The bare braces
    // after it rely on that.
    for (const auto& [star, name] :
         {std::pair{TIME_LIMIT, "timed"}, {CHALLENGE, "challenge"}, {PLATINUM, "platinum"}}) {
        game.startStage(4, star);
        game.waitForTurn();
        game.spellWord(game.bestWord());
        camera.shoot(game, name);
        shootPause(camera, game, fmt::format("{}-pause", name));
        shootHelp(camera, game, fmt::format("{}-help", name));
    }
    game.startStage(1, CHALLENGE);
    game.waitForTurn();
    camera.shoot(game, "allowance");
    // The tallest figures stand under the read-outs below the enemy bar.
    for (const auto& [star, name] : {std::pair{TIME_LIMIT, "timed-boss"}, {CHALLENGE, "challenge-boss"}}) {
        // The star goes in with the walk, so the boss is met under that challenge's rules.
        game.walk("B1,G", star);
        game.playUntil([&] { return game.isPlayersTurn(); });
        camera.shoot(game, name, 2);
    }
}

void visitEncounters(const Camera& camera) {
    using enum StateType;
    BattleGame game(camera.options());
    stockPotions(game);
    game.walk("E1,$,M,b1,B1,G");
    // The raised damage gets the hero through the fights quickly, so that playUntil can reach the
    // later encounters.
    game.hero().StatDamageMultiplier = 1000;
    // playUntil only moves forward, so the states must be listed in the order in which the walk
    // brings them up. Changing the walk means changing this list and the one below.
    for (const auto& [state, name] :
         {std::pair{TREASURE_CHEST_MINIGAME, "chest"}, {TREASURE_CHEST_OPENING, "prizes"}, {MERCHANT, "merchant"}}) {
        // The init-capture gives the lambda a plain variable of its own in place of the structured
        // binding.
        game.playUntil([&game, wanted = state] { return game.state() == wanted; });
        camera.shoot(game, name, 2);
        if (state != TREASURE_CHEST_OPENING)
            shootHelp(camera, game, fmt::format("{}-help", name));
    }
    for (const char* name : {"miniboss", "boss", "sack"}) {
        game.playUntil([&] { return game.isPlayersTurn(); });
        camera.shoot(game, name, 2);
        // Ends the present encounter once its picture is taken, so that the next one can come up.
        game.smite();
    }
    game.startStage(2);
    game.playUntil([&] { return game.state() == SHOPKEEPER; });
    camera.shoot(game, "shopkeeper");
}

void visitModes(const Camera& camera) {
    for (const std::string_view name : {"arena", "endless"}) {
        // A new game for each mode keeps the arena setting out of the endless pictures. Both modes
        // are switched on through the options, and the mode is chosen before startGame, which
        // starts the game with it.
        BattleGame game(camera.options([] { Constants::ENDLESS_MODE_ENABLED = Constants::ARENA_MODE_ENABLED = true; }));
        if (name == "arena")
            game.settings().setArenaMode();
        else
            game.settings().setEndlessMode(true);
        Globals::startGame();
        game.waitUntilLoaded();
        game.waitForTurn();
        camera.shoot(game, name);
        shootPause(camera, game, fmt::format("{}-pause", name));
        shootHelp(camera, game, fmt::format("{}-help", name));
        game.fall();
        // The fall has to take effect before the game is played on to the results, so the hero's
        // health is waited for first.
        game.waitFor("the hero's fall", [&] { return game.hero().CurHp <= 0; });
        game.playToResults();
        camera.shoot(game, fmt::format("{}-results", name), 4);
    }
}

void visitResults(const Camera& camera) {
    MapGame game(camera.options());
    game.finishUpTo(2);
    game.startStage(3);
    game.playToResults();
    camera.shoot(game, "victory", 5);
    // The same game goes on from the victory into a new walk, which the hero's fall turns into the
    // defeat picture.
    game.walk("E1,E1,G");
    game.fall();
    game.playToResults();
    camera.shoot(game, "defeat", 5);
}

} // namespace runevale
