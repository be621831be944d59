/*
 * Photographs the tutorial hints at the moments when the game shows them. Each visit sets up a
 * save and a situation, then hands HintCamera a hint and the action that should bring it up. The
 * camera clears the hint's viewed mark, runs the action, waits for the hint, takes the picture and
 * dismisses it. The order within a visit matters, because many steps build on the battle, awards
 * or open screen that the previous one left behind.
 */
#include "tools/tour/Tour.h"

#include "framework/PlayerDataManager.h"
#include "game/FlagType.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/popups/PopupAwardBookXp.h"
#include "game/ui/screens/mainMenu/shop/ShopType.h"
#include "tests/support/game/MapGame.h"
#include "tests/support/game/PopupGame.h"
#include "tests/support/game/ShopGame.h"

#include <fmt/format.h>

namespace runevale {
namespace {

using enum MortlinTutorialType;

/// Each hero's hint is photographed where the game itself brings it up, pointing at what it explains.
class HintCamera {
public:
    // Keeps references only, so the camera and the game must outlive this object.
    HintCamera(const Camera& camera, BattleGame& game) : mCamera(camera), mGame(game) {}

    /// Forgets the hint, lets `occasion` bring it about, and takes its picture.
    void shoot(MortlinTutorialType hint, const std::function<void()>& occasion) const {
        // The mark is cleared before the occasion runs, since a hint already viewed would not come
        // up and the wait below would fail. The hint's number becomes the picture's name.
        mGame.save().TutorialsViewed.erase(static_cast<int>(hint));
        occasion();
        mGame.waitFor(fmt::format("hint {}", static_cast<int>(hint)), [&] { return MapGame::tutorial() == hint; });
        mCamera.shoot(mGame, std::to_string(static_cast<int>(hint)), 0.3);
        // The button is looked for inside the tutorial dialog, not among those of the screen
        // beneath. Dismissing the hint clears the way for the next one.
        mGame.tap(mGame.find<Button>({}, ModalDialogManager::getInstance().tutorial()));
    }
    /// For the hints that come in a battle as it is played.
    void shootInPlay(MortlinTutorialType hint) const {
        // Plays on until the hint is up, so the wait in shoot is then met at once.
        shoot(hint, [&] { mGame.playUntil([&] { return MapGame::tutorial() == hint; }); });
    }
    void startStage(int stageId, const char* timeline) const {
        // The timeline must be in place before the stage starts, as the stage is built from it.
        mGame.setTimeline(stageId, timeline);
        mGame.startStage(stageId);
    }

private:
    const Camera& mCamera;
    BattleGame& mGame;
};

void visitBattleHints(const Camera& camera) {
    MapGame game(camera.options());
    const HintCamera hints(camera, game);
    game.save().CrystalsUnlocked = true;
    game.save().clearFlag(FlagType::SPAWNED_TUTORIAL_CRYSTAL);

    // Forgotten before the stage starts, ahead of the clearing in shoot, because this hint can be
    // due as soon as the battle begins.
    game.forget(HOW_TO_PLAY);
    hints.startStage(1, "E1,E1,G");
    hints.shootInPlay(HOW_TO_PLAY);
    // CAT is spelled but not submitted here. The next hint's occasion submits it, so these two
    // belong together in this order.
    hints.shoot(ATTACKING, [&] {
        game.waitForTurn();
        game.setBoard("CATSE ROUND LIMPB");
        game.spellWord("CAT");
    });
    hints.shoot(TILE_CRYSTAL, [&] { game.submitWord(); });
    using enum TileBgType;
    for (const TileBgType kind : {STONE, CRACKED, PLAGUE, SPIKE, POISON, WHIRLWIND, DUPLICATOR, FLIPPED}) {
        game.waitForTurn();
        // The hint is found by arithmetic: a tile kind with value n has the hint n + 9. Both enums
        // must keep these members in the same order, and a member inserted in one of them would
        // pair kinds with the wrong hints.
        hints.shoot(static_cast<MortlinTutorialType>(static_cast<int>(kind) + 9),
                    [&] { game.board().createRowTilesOfBgType(kind, 2, 3); });
        // Clears the special tiles, so that the next kind's hint is not mixed up with tiles of
        // this one.
        game.board().purifyBoard(true);
    }
    // Raised only now, because a stronger hero could have ended the fight before the tile hints
    // above were done.
    game.hero().StatDamageMultiplier = 1000;
    hints.shootInPlay(GEM_SACK);

    for (const auto& [stageId, timeline, first, second] :
         {std::tuple{2, "E1,$,G", LETTER_RARITIES, TREASURE_CHESTS}, {3, "E1,M,E1,G", ENEMY_INFO, MERCHANT}}) {
        // The first hint may come up while the stage is starting, so it is forgotten beforehand.
        // The second comes later in the same stage, and shoot clears it in time.
        game.forget(first);
        hints.startStage(stageId, timeline);
        hints.shootInPlay(first);
        game.hero().StatDamageMultiplier = 1000;
        hints.shootInPlay(second);
    }
    game.forget(IN_GAME_HELP);
    hints.startStage(4, "E1,G");
    hints.shootInPlay(IN_GAME_HELP);

    game.save().ConsumableStoreLocked = false;
    game.save().ConsumableData.at(DefConsumable::HEALTH_POTION_ID).NumOwned = 0;
    hints.startStage(1, "b1,G");
    // The potions are taken away before the stage starts, but the health is lowered only on the
    // hero's turn, once the battle is running. The word played then moves the fight on to where
    // the hint comes up.
    hints.shoot(MINIBOSS_POTION, [&] {
        game.waitForTurn();
        game.hero().CurHp = 69;
        game.dealAndPlay("CAT");
    });
}

void visitMapHints(const Camera& camera) {
    MapGame game(camera.options());
    const HintCamera hints(camera, game);
    const auto showDetails = [&](int stageId) {
        // The stage number is captured by value because the returned action runs after this call
        // has ended, when a reference to the parameter would dangle.
        return [&game, stageId] { game.clickNamed(fmt::format("stage_{}", stageId)); };
    };
    const auto hideDetails = [&] { game.clickNamed("hide_stage_details"); };

    // Goes to another screen and back, so that the map is opened afresh and takes in what has
    // changed in the save.
    const auto reopenMap = [&] {
        game.showScreen(SceneMainMenu::MAIN_PLAYER_STATS);
        game.openMap();
    };

    hints.shoot(INITIAL_STAGE_BUTTON, [&] { game.openMap(); });
    game.award(1);
    hints.shoot(QUESTS, reopenMap);
    hints.shoot(STAGE_PLAY_BUTTON, showDetails(2));
    hideDetails();
    // Opens the same details as the step before. One opening brings up one hint, so the details
    // are hidden and shown again for the second.
    hints.shoot(STAR_SYSTEM, showDetails(2));
    hideDetails();
    hints.shoot(STAGE_STAR_TYPES, showDetails(1));
    hideDetails();
    game.award(1, 3);
    hints.shoot(PLATINUM_STAGE_STAR, showDetails(1));
    hideDetails();
    hints.shoot(PURCHASE_QUEST, [&] { game.clickToken("button_quests"); });
    game.clickNamed("close");

    game.finishUpTo(6);
    game.save().UpgradesStoreLocked = false;
    hints.shoot(REMEMBER_TO_BUY_UPGRADES, [&] {
        // Set just before the map opens again, so that the map sees the hero as returning from a
        // battle.
        Globals::JustCameFromBattle = true;
        reopenMap();
    });
}

void visitResultsHints(const Camera& camera) {
    MapGame game(camera.options());
    const HintCamera hints(camera, game);
    game.save().UpgradesStoreLocked = false;
    hints.shoot(MAP_BUTTON, [&] { game.win(1); });
    game.finishUpTo(3);
    hints.shoot(RESULTS_STARS_CLICK, [&] { game.win(3, StageStarType::TIME_LIMIT); });
    hints.shoot(STORE_BUTTON, [&] { game.win(2, StageStarType::TIME_LIMIT); });
    // The share button shows only where a share service is active.
    game.forget(RESULTS_TWITTER_BUTTON);
    game.win(2, StageStarType::CHALLENGE);
    game.advance(1);
    // The hint is already on screen if it came at all, so the occasion is empty and the wait
    // succeeds at once. Without this check, the wait would fail where there is no share service.
    if (game.tutorial() == RESULTS_TWITTER_BUTTON)
        hints.shoot(RESULTS_TWITTER_BUTTON, [] {});
}

void visitMenuHints(const Camera& camera) {
    MapGame game(camera.options());
    const HintCamera hints(camera, game);
    hints.shoot(SWITCH_SAVE_FILES, [&] {
        game.clickToken("button_start");
        game.clickNamed("saveSlot0");
    });
}

void visitShopHints(const Camera& camera) {
    constexpr int GEMS = 5000;
    ShopGame game(GEMS, camera.options());
    const HintCamera hints(camera, game);
    game.openShop();
    game.openTab(ShopType::BOOKS);
    // The hint follows a purchase, so the gems given to the game above must cover the book's
    // price.
    hints.shoot(BOOKS_EQUIP, [&] { game.clickToken("button_buy"); });
}

void visitBookHints(const Camera& camera) {
    PopupGame game(camera.options());
    const HintCamera hints(camera, game);
    const auto nearLevelFive = [&](int defId) {
        // One point short of level five, so that the next experience gained lifts the book: if the
        // level needed 500, the book would start at 499.
        game.equipBook(defId, 4, Globals::GameData->getBonusBookLevelDef(5).RequiredXp - 1);
    };
    game.equipBook(1, 0, 0);
    nearLevelFive(5);
    game.walk("E1,E1,G");
    game.smite();
    game.waitForTurn();
    hints.shoot(BOOK_XP_REWARD, [&] { game.open<PopupAwardBookXp>(); });
    // Closes the first award popup before another book is prepared and the popup is opened a
    // second time.
    game.tap(GameDriver::idleSpot());
    nearLevelFive(10);
    hints.shoot(BOOKS_LEVEL_UP, [&] { game.open<PopupAwardBookXp>(); });
}

} // namespace

void visitTutorials(const Camera& camera) {
    // The visits have the same signature, so they can be run from one list. Each makes a game of
    // its own, and a new group of hints needs only a function like these and a place here.
    for (const auto visit :
         {visitBattleHints, visitMapHints, visitResultsHints, visitMenuHints, visitShopHints, visitBookHints})
        visit(camera);
}

} // namespace runevale
