/*
 * Plays through the meetings on the road that are not ordinary fights: treasure chests, a
 * miniboss, the merchant and the shopkeeper. Each test writes a short timeline, kills the enemy in
 * front with smite where one stands there, waits for the wanted state or control, and then acts by
 * taps or keys as a player would. Results are read from the hero, the statistics, the save and
 * what is on screen. Definitions, the save and the player's data are reached through shared
 * globals, so a change made by a test acts on the running game at once.
 */
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/TextSprite.h"
#include "engine/runtime/KeyCode.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/NotificationManager.h"
#include "game/defs/DefQuest.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/states/StateTreasureChestMiniGame.h"
#include "game/tiles/TreasureChestLetterTile.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpMerchant.h"
#include "game/ui/battle/CmpMerchantItemIcon.h"
#include "game/ui/battle/CmpPlayerHud.h"
#include "game/ui/battle/CmpTreasureChestPrize.h"
#include "game/ui/notifications/NotificationBase.h"
#include "game/ui/popups/PopupReward.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "tests/support/game/BattleGame.h"
#include "tests/support/game/FakeServices.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

// An enemy must stand between the hero and the chest, because smite is what sets him walking on.
// The cast to a reference throws if another state is current. The result refers to the battle's
// own state object, not to a copy.
StateTreasureChestMiniGame& reachChest(BattleGame& game) {
    game.smite();
    game.waitForState(StateType::TREASURE_CHEST_MINIGAME);
    return dynamic_cast<StateTreasureChestMiniGame&>(*game.battle().currentState());
}

/// Tries letters that the word lacks, from the end of the alphabet; one tried before costs nothing.
void useUpGuesses(BattleGame& game, const StateTreasureChestMiniGame& chest) {
    // Each call starts again at Z, so letters from an earlier call are tried again before new ones
    // are reached. The count of guesses ends the loop, not the alphabet.
    for (char letter = 'Z'; chest.guessesRemaining() > 0; --letter) {
        if (chest.guessWord().find(letter) == std::string::npos)
            game.guessLetter(letter);
    }
}

/// Finishes the story's active quest in that slot, as play would.
void finishQuest(int slot) {
    // Adding the whole required value finishes the quest whatever progress it had before. A slot
    // without an active quest makes at() throw.
    const DataQuest& quest = *Globals::PlayerData->getActiveQuests(GameModeType::STORY, 1).at(slot);
    Globals::PlayerData->modifyStat(quest.questDef().gameStat(), quest.questDef().RequiredValue);
    ASSERT_TRUE(quest.IsFinished);
}

// With no banner up the result is 0, the top edge of the stage, so a running maximum over many
// frames is not disturbed by the gaps between banners.
double bannerBottom() {
    const DisplayObject* banner = NotificationManager::getInstance().activeNotification();
    return banner ? banner->boundsIn(nullptr).bottom() : 0;
}

bool boardShows(BattleGame& game) {
    return game.battle().getLayer(InGameRenderLayer::LAYER_TILE_BOARD)->visible();
}

TEST(Chest, SolvedByTapsOrKeysItPaysThePrizeThatItPromised) {
    for (const Edition edition : {Edition::Touch, Edition::Desktop}) {
        BattleGame game(edition);
        // Only gem prizes are left, and the chest offers one of them, so the promised value can be
        // compared directly with the hero's gems.
        std::erase_if(Globals::GameData->mTreasureDefs,
                      [](const auto& entry) { return entry.second.RewardType != DefTreasure::GEMS; });
        Globals::GameData->mTreasureChestDefs.at(1).NumTreasures = 1;
        game.walk("E1,$,E1,G");
        const std::string word = reachChest(game).guessWord();
        EXPECT_FALSE(boardShows(game));
        // The set holds each letter once, since one guess uncovers every place of a letter: LETTER
        // takes four guesses, for E, L, R and T.
        for (const char letter : std::set(word.begin(), word.end()))
            edition == Edition::Touch ? game.guessLetter(letter) : game.pressKey(letter);

        game.waitFor("the prizes", [&] { return game.find<CmpTreasureChestPrize>(); });
        // Read only now, so that gems gained from the first enemy are not mistaken for part of the
        // prize.
        const int gemsBefore = game.hero().Gems;
        const int promised = game.find<CmpTreasureChestPrize>()->treasureDef().rewardValue();
        EXPECT_TRUE(game.showsText(std::to_string(promised)));
        edition == Edition::Touch ? game.tapToken("button_choose") : game.pressKey(KeyCode::ENTER);

        EXPECT_EQ(game.hero().Gems, gemsBefore + promised);
        EXPECT_EQ(game.settings().GemsEarnedFromTreasure, promised);
        EXPECT_EQ(game.stat(GameStatType::CHESTS_OPENED_NO_BAD_GUESSES), 1);
        game.smite();
        EXPECT_EQ(game.stat(GameStatType::ENEMIES_KILLED), 2);
    }
}

TEST(Chest, BreaksWhenTheGuessesRunOutAlsoUnderTheCharacterSheet) {
    BattleGame game;
    game.walk("E1,$,E1,G");
    useUpGuesses(game, reachChest(game));
    EXPECT_EQ(game.state(), StateType::TREASURE_CHEST_DYING);

    // A tap on the hero, 40 above the lower edge of the top background, opens the character sheet
    // while the chest is still breaking.
    game.tap(Point{static_cast<double>(LayoutConstants::PLAYER_START_X), LayoutConstants::LOCATION_TOP_BG_HEIGHT - 40});
    ASSERT_TRUE(game.dialog());
    // The battle goes on beneath the dialog and reaches the hero's turn, yet the board has to stay
    // hidden until the dialog is closed.
    game.waitForState(StateType::SPELLING_WORD);
    EXPECT_FALSE(boardShows(game));
    ModalDialogManager::getInstance().closeDialog();

    EXPECT_TRUE(boardShows(game));
    game.smite();
    EXPECT_EQ(game.stat(GameStatType::TREASURE_CHESTS_DESTROYED), 1);
    EXPECT_EQ(game.stat(GameStatType::ENEMIES_KILLED), 2);
}

TEST(Chest, BannersWaitAboveItsWordAndComeDownOnceItIsSolved) {
    BattleGame game(Edition::Touch);
    game.walk("E1,$,E1,G");
    const NotificationManager& banners = NotificationManager::getInstance();
    const auto bannerSounds = [&](std::string_view kind) {
        return std::ranges::count_if(game.soundsPlayed(), [&](const std::string& sound) {
            return sound.starts_with("notifier_") && sound.find(kind) != std::string::npos;
        });
    };

    // A quest finished with the enemy before the chest still has its banner down when the chest is reached.
    game.smite();
    finishQuest(0);
    game.waitForState(StateType::TREASURE_CHEST_MINIGAME);
    const auto& chest = dynamic_cast<StateTreasureChestMiniGame&>(*game.battle().currentState());
    // Kept to show later that this very banner comes back, and not a new one in its place.
    const DisplayObject* first = banners.activeNotification();
    const auto soundsBefore = bannerSounds("");
    // Heights grow downwards, so the smaller of the two is the upper edge of the chest's row of
    // texts.
    const double rowTop = std::min(chest.guessesRemainingLabel()->y(), static_cast<double>(chest.guessWordStartY()));
    // Without a banner that reaches into the row at this moment, the checks below would hold even
    // if banners never moved aside.
    ASSERT_GT(bannerBottom(), rowTop);
    // The banner gets the time of one slide to move up before its place is measured.
    game.advance(NotificationManager::NOTIFICATION_SLIDE_IN_OUT_DURATION_SECONDS);
    double lowest = 0;
    // The second quest is finished at frame 60, while the word is still unsolved, so the 600
    // frames cover both the banner that was pushed up and one that has newly come due. The maximum
    // catches even a single frame in which either reaches too low.
    for (int frame = 0; frame < 600; ++frame) {
        if (frame == 60)
            finishQuest(1);
        game.step();
        lowest = std::max(lowest, bannerBottom());
    }
    EXPECT_LE(lowest, rowTop);
    EXPECT_EQ(bannerSounds(""), soundsBefore);

    for (const char letter : std::set(chest.guessWord().begin(), chest.guessWord().end()))
        game.guessLetter(letter);
    // Solving the word lets the first banner slide back to its full height. It is the same object
    // and makes no second sound, because its news has been announced already.
    game.advance(NotificationManager::NOTIFICATION_SLIDE_IN_OUT_DURATION_SECONDS);
    EXPECT_EQ(banners.activeNotification(), first);
    EXPECT_EQ(bannerBottom(), NotificationBase::SIZE.height);
    EXPECT_EQ(bannerSounds(""), soundsBefore);
    // The count is 2 because the first quest's banner sounded before the chest was reached.
    game.waitFor("the second quest's banner", [&] { return bannerSounds("quest") == 2; });
}

TEST(Chest, LeavesTheDesktopsSmallerBannersAlone) {
    BattleGame game;
    game.walk("E1,$,E1,G");
    reachChest(game);
    // An earlier banner could otherwise still be up and be measured in place of the quest's.
    game.waitFor("the banners so far to leave",
                 [] { return !NotificationManager::getInstance().activeNotification(); });
    finishQuest(0);
    game.advance(NotificationManager::NOTIFICATION_SLIDE_IN_OUT_DURATION_SECONDS);
    EXPECT_EQ(bannerBottom(), NotificationBase::SIZE.height * LayoutConstants::DESKTOP_SCALE);
}

TEST(Chest, OffersOneVideoForMoreGuesses) {
    FakeServices fakes;
    BattleGame game({.edition = Edition::Touch, .configure = [&] { fakes.install(); }});
    // Two chests stand in a row, to show that the single offer belongs to a chest and not to the
    // whole battle.
    game.walk("E1,$,$,E1,G");
    const StateTreasureChestMiniGame& chest = reachChest(game);
    useUpGuesses(game, chest);
    game.advance(1);
    game.tapToken("button_yes");
    fakes.adverts->finishVideo();
    game.step();
    EXPECT_EQ(chest.guessesRemaining(), 2);

    // Another video is made ready, so a missing second offer cannot be put down to a lack of
    // adverts. The chest goes straight to its end instead.
    fakes.adverts->cached.insert(AdvertKind::RewardedVideo);
    useUpGuesses(game, chest);
    EXPECT_EQ(game.state(), StateType::TREASURE_CHEST_DYING);

    game.waitForState(StateType::TREASURE_CHEST_MINIGAME);
    // The second chest makes its own offer. Declining it must still lead to the next turn with the
    // board in sight.
    useUpGuesses(game, chest);
    game.advance(1);
    game.tapToken("button_notnow");
    game.waitForTurn();
    EXPECT_TRUE(boardShows(game));
}

TEST(Chest, RemovesNoMoreLettersThanTheWordLacks) {
    BattleGame game;
    game.walk("E1,$,E1,G");
    // Far more than there are letters to remove, so only the rule that the word's own letters stay
    // can limit it.
    game.hero().StatNumTreasureGuessLettersRemove = 99;
    const std::string word = reachChest(game).guessWord();
    // Long enough for the removed tiles to have begun shrinking; a tile still at full scale counts
    // as left. For the word LETTER four tiles would have to remain.
    game.advance(0.2);
    const auto left = game.findAll<TreasureChestLetterTile>([](auto& tile) { return tile.scaleX() == 1; });
    EXPECT_EQ(left.size(), std::set(word.begin(), word.end()).size());
}

TEST(Chest, OffersNothingOnceTheClockHasEndedTheBattle) {
    BattleGame game;
    // Set before the walk, so that the battle starts with this limit.
    game.stageDef(1).TimeLimitS = 8;
    game.walk("E1,$,E1,G", StageStarType::TIME_LIMIT);
    const std::string word = reachChest(game).guessWord();
    // The word is typed within the last second, so the chest is already opening when the time runs
    // out. The three seconds that follow would otherwise bring up the prizes.
    game.waitFor("the last second", [&] { return game.battle().timeRemainingS() == 1; });
    game.advance(0.6);
    game.type(word);
    ASSERT_EQ(game.state(), StateType::TREASURE_CHEST_OPENING);

    game.advance(3);
    EXPECT_FALSE(game.logged("successfully opened"));
    EXPECT_FALSE(game.find<CmpTreasureChestPrize>());
    EXPECT_TRUE(game.showsText(Localize("stage_time_limit_failed")));
}

TEST(Chest, GivesAPotionInABattleWithoutPotionButtons) {
    BattleGame game;
    DefTable<DefTreasure>& treasures = Globals::GameData->mTreasureDefs;
    game.walk("E1,$,E1,G");
    // Which treasure the chest will offer is not known yet, so all of them get the potion's id as
    // their fixed value. Only the one that is then shown is turned into a potion.
    for (auto& [id, treasure] : treasures)
        treasure.BaseMinRewardValue = treasure.BaseMaxRewardValue = DefConsumable::HEALTH_POTION_ID;
    reachChest(game);
    game.playUntil([&] { return game.find<CmpTreasureChestPrize>(); });
    treasures.at(game.find<CmpTreasureChestPrize>()->treasureDef().DefId).RewardType =
        DefTreasure::CONSUMABLE_HP_POTION;
    // The case is only worth testing while the battle has no button that could show the new
    // potion.
    ASSERT_FALSE(CurrentBattle::hud().healthPotionButton());

    game.tapToken("button_choose");
    EXPECT_TRUE(Globals::PlayerData->hasAtLeastOnePotion(DefConsumable::HEALTH_POTION_ID));
}

TEST(Miniboss, AHurtHeroIsGivenAPotionIfHeHasAButtonForIt) {
    for (const bool storeIsOpen : {true, false}) {
        BattleGame game;
        game.save().TutorialsViewed.erase(29);
        game.save().ConsumableStoreLocked = !storeIsOpen;
        game.walk("b1,G");
        // Set before the word is played, so the miniboss strikes a hero who is already hurt.
        game.hero().CurHp = 69;
        game.dealAndPlay("CAT");
        EXPECT_EQ(Globals::PlayerData->hasAtLeastOnePotion(DefConsumable::HEALTH_POTION_ID), storeIsOpen);
    }
}

TEST(Merchant, SellsAtRisingPricesUntilSoldOut) {
    BattleGame game(Edition::Touch);
    game.walk("E1,M,E1,G");
    game.smite();
    game.waitFor("the wares", [&] { return game.find<CmpMerchant>(); });
    const DefMerchantItem& soup =
        Globals::GameData->getMerchantItemDef(static_cast<int>(MerchantItemType::RESTORE_HP_PERCENT));
    // On the first visit the hero is unhurt, so there is nothing for the soup to heal and it shows
    // as sold out.
    EXPECT_TRUE(game.findByPicture("merchant_shop_soldout"));
    game.playUntil([&] { return !game.find<CmpMerchant>(); });

    game.walk("E1,M,E1,G");
    game.smite();
    // He lacks one point more than StatValue. One helping is thus expected to leave him short of
    // full health and the soup on sale, and the second to fill him up.
    game.hero().CurHp = game.hero().MaxHp - soup.StatValue - 1;
    game.waitFor("the wares", [&] { return game.find<CmpMerchant>(); });
    game.hero().Gems = 1000;
    game.tap(game.findByPicture("merchant_shop_icon_1")->parent());
    // The definition gives the price of the next purchase, so it has to be read before each one.
    // Reading it only at the end would give neither sum that was paid.
    const int firstPrice = soup.cost();
    game.tapToken("button_buy");
    const int secondPrice = soup.cost();
    EXPECT_GT(secondPrice, firstPrice);
    EXPECT_TRUE(game.findByText(std::to_string(secondPrice)));
    game.tapToken("button_buy");

    EXPECT_EQ(game.hero().CurHp, game.hero().MaxHp);
    EXPECT_EQ(game.hero().Gems, 1000 - firstPrice - secondPrice);
    EXPECT_EQ(game.stat(GameStatType::RESTORE_HP_BOUGHT_MERCHANT), 2);
    EXPECT_TRUE(game.showsText(Localize("merchant_item_sold_out")));
    game.playUntil([&] { return game.isPlayersTurn(); });
}

TEST(Merchant, HisLineKeepsClearOfTheReadOutsAtTheTopOfTheSmallestStage) {
    BattleGame game({.edition = Edition::Touch, .device = iosDevice(960, 640)});
    game.walk("E1,M,E1,G");
    game.smite();
    game.waitFor("the wares", [&] { return game.find<CmpMerchant>(); });
    CmpPlayerHud& strip = *CurrentBattle::hud().playerHud();
    // A score of six wide digits makes the read-out long, and the step lets the layout follow
    // before anything is measured.
    strip.scoreLabel()->setText("888888");
    game.step();

    const Rect line = game.find<Callout>()->boundsIn(nullptr);
    // Measured by its glyphs rather than by the label's box, which may be larger than what is
    // seen.
    const TextSprite& score = *game.find<TextSprite>({}, strip.scoreLabel());
    for (const Rect& readOut :
         {score.matrixTo(nullptr).apply(score.glyphBounds()), strip.playerHpBar()->boundsIn(nullptr),
          CurrentBattle::hud().enemyProgressBar()->boundsIn(nullptr)})
        EXPECT_TRUE(line.intersected(readOut).isEmpty()) << readOut.x << "," << readOut.y;
}

TEST(Merchant, TwoKeysInOneFrameCannotOverspend) {
    BattleGame game;
    game.walk("E1,M,E1,G");
    game.smite();
    game.waitFor("the wares", [&] { return game.find<CmpMerchant>(); });
    // Exactly the price of one purchase, so a second one would have to show as a negative number
    // of gems or a count of 2.
    game.hero().Gems =
        Globals::GameData->getMerchantItemDef(static_cast<int>(MerchantItemType::DAMAGE_INCREASE)).cost();
    game.pressKey(KeyCode::RIGHT);
    // Both keys are queued before the single step, so they are handled in the same frame, before
    // the popup has had time to change.
    runtime().post(KeyInput{KeyCode::ENTER});
    runtime().post(KeyInput{KeyCode::SPACE});
    game.step();

    EXPECT_EQ(game.hero().Gems, 0);
    EXPECT_EQ(game.stat(GameStatType::DAMAGE_BONUS_BOUGHT_MERCHANT), 1);
    EXPECT_EQ(game.hero().StatStatusEffectDamageIncreaseActive, 1);
    game.pressKey(KeyCode::ESCAPE);
    EXPECT_FALSE(game.popup());
    game.waitForTurn();
}

TEST(Merchant, ASwapOnTheWayFromHimGivesNobodyATurn) {
    BattleGame game;
    game.walk("M,E1,G");
    game.playUntil([&] { return CurrentBattle::facingEnemy(); });
    // The swap is asked for as soon as the enemy is the next obstacle, while the hero is still on
    // his way. It must end in the hero's own turn, without the enemy acting first.
    game.tap(CurrentBattle::hud().swapSpell());
    ASSERT_EQ(game.state(), StateType::REPLACE_TILES);
    game.waitForTurn();
    EXPECT_FALSE(game.logged("entering state: StateEnemyAct"));
}

TEST(Shopkeeper, OpensTheShopOnceAndThenGivesWayToTheSack) {
    BattleGame game;
    game.setTimeline(2, "E1,G");
    game.startStage(2);
    game.smite();
    game.waitForState(StateType::SHOPKEEPER);
    game.step();
    EXPECT_TRUE(game.showsText(Localize("shopkeeper_dialogue_type_1")));
    game.pressKey(KeyCode::ENTER);
    game.waitFor("the reward", [&] { return game.popup<PopupReward>(); });
    EXPECT_FALSE(game.save().StoreLocked);
    game.playToResults();

    // The same save is used again: the shop is open by now, so after the enemy the sack follows at
    // once.
    game.startStage(2);
    game.smite();
    EXPECT_TRUE(CurrentBattle::facing(ObstacleType::GEM_SACK));
}

} // namespace

} // namespace runevale
