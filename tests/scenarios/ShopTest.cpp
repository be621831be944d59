/*
 * Shops the way a player does, with gems given at the start, and checks the save, the shown texts
 * and the battle that follows; the last tests turn to the best-word picture and the character
 * sheet. A purchase runs through openShop, openTab, select and a click on a button, and the button
 * acts on whatever is selected at that moment, so these calls must keep their order. Some tests
 * write to the save directly; they then open the shop or the tab again, so that it shows the
 * change.
 */
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Png.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCode.h"
#include "game/ui/popups/PopupScoreBreakdown.h"
#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"
#include "tests/support/game/FakeServices.h"
#include "tests/support/game/ShopGame.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using testing::ElementsAre;

// Must cover whatever a test buys or upgrades until nothing is left, or those loops would meet a
// price they cannot pay.
constexpr int RICH = 50000;

TEST(Shop, PurchasesAreSavedOnClosingAndShowInTheNextBattle) {
    ShopGame game(RICH);
    // Taken from the slot before anything is bought, as the measure for the hero who enters the
    // battle at the end.
    const int hpBefore = Player::fromActiveSlot().MaxHp;
    game.openShop();
    game.clickToken("button_buy");
    game.openTab(ShopType::SPECIAL);
    game.clickToken("button_buy");
    EXPECT_TRUE(game.showsToken("special_item_purchased"));
    game.openTab(ShopType::POTIONS);
    // Ends when the button disappears at the potion limit, which is checked again after the
    // restart.
    while (game.showsToken("button_buy"))
        game.clickToken("button_buy");
    // Gives the displayed gem count time to settle before it is compared with the save.
    game.advance(1);
    const int gems = game.save().Gems;
    EXPECT_EQ(dynamic_cast<Label&>(*game.findByName("shop_gems")).text(), std::to_string(gems));
    game.clickNamed("shop_close");

    game.restart();
    EXPECT_EQ(game.save().Gems, gems);
    // The spending is recorded as a total over the three tabs, so with 1000 gems left it must read
    // 49000.
    EXPECT_EQ(game.stat(GameStatType::GEMS_SPENT), RICH - gems);
    EXPECT_TRUE(Globals::PlayerData->hasMaxNumberOfPotions(1));
    game.startStage(1);
    EXPECT_GT(game.hero().MaxHp, hpBefore);
    EXPECT_EQ(game.hero().StatPreviewDamageToEnemy, 1);
}

TEST(Shop, TwoTapsInOneFrameCannotOverspend) {
    ShopGame game(0, {.edition = Edition::Touch});
    // Exactly the price of one first upgrade, so a second purchase would have to take the gems
    // below 0.
    game.save().Gems = Globals::GameData->getUpgradeDef(1).cost(0);
    game.openShop();
    const Point buy = game.centerOf(game.findByText(Localize("button_buy")));
    // Both fingers go down and up before a frame runs, so the two taps are waiting together when
    // the game next looks at its input. The later tap on the same point tries again with no gems
    // left.
    for (const int finger : {1, 2}) {
        game.post(PointerInput::Action::Down, buy, finger);
        game.post(PointerInput::Action::Up, buy, finger);
    }
    game.step(3);
    game.tap(buy);
    EXPECT_EQ(game.save().Gems, 0);
    EXPECT_EQ(game.save().UpgradeData.at(1).NumPurchased, 1);
}

TEST(Shop, ASecondFingerCannotChangeTheBookInQuestion) {
    ShopGame game(RICH, {.edition = Edition::Touch});
    // Finger 2 rests on the icon of book 3, which is not owned, while the button is clicked for
    // book 2. The button must keep to the book it was offered for, not turn to the one under the
    // other finger.
    const auto clickWhileHoldingAnUnownedBook = [&](std::string_view token) {
        const Point icon = game.centerOf(game.findByName("shop_item_3"));
        game.press(icon, 2);
        game.clickToken(token);
        game.release(icon, 2);
    };
    game.openShop();
    game.openTab(ShopType::BOOKS);
    game.clickToken("button_buy");
    // Book 1 was bought first and sits in the first slot; book 2 is the one in question from here
    // on.
    game.select(2);
    game.clickToken("button_buy");

    clickWhileHoldingAnUnownedBook("button_upgrade");
    game.clickToken("button_yes");
    EXPECT_FALSE(game.save().BonusBookData.at(3).owned());
    EXPECT_EQ(game.save().BonusBookData.at(2).Level, 1);

    // Chooses book 2 again, whatever the release of the second finger has selected in the
    // meantime.
    game.select(2);
    clickWhileHoldingAnUnownedBook("button_equip");
    game.clickNamed("book_slot_0");
    // Book 2 takes the place of book 1, and -1 marks an empty slot.
    EXPECT_THAT(game.save().EquippedBonusBooks, ElementsAre(2, -1, -1));
}

// The first book bought goes into a slot by itself. The second has to be equipped by hand, which
// starts a swap that waits for a slot to be chosen.
TEST(Shop, BooksEquipThemselvesSwapAndGainConfirmedLevels) {
    ShopGame game(RICH);
    game.openShop();
    game.openTab(ShopType::BOOKS);
    game.clickToken("button_buy");
    game.select(2);
    game.clickToken("button_buy");
    game.clickToken("button_equip");
    // This slot cannot take the book, so the swap must go on.
    game.clickNamed("book_slot_1");
    EXPECT_TRUE(game.showsToken("bonus_book_swap"));
    // During a swap a tap on the close button ends just the swap: the shop stays open and the
    // slots stay as they were.
    game.tap(game.centerOf(game.findByName("shop_close")));
    EXPECT_FALSE(game.showsToken("bonus_book_swap"));
    EXPECT_THAT(game.save().EquippedBonusBooks, ElementsAre(1, -1, -1));

    game.clickToken("button_equip");
    game.clickNamed("book_slot_0");
    EXPECT_THAT(game.save().EquippedBonusBooks, ElementsAre(2, -1, -1));

    // Declining must leave the level at 0; it rises only after a yes.
    game.clickToken("button_upgrade");
    game.clickToken("button_notnow");
    EXPECT_EQ(game.save().BonusBookData.at(2).Level, 0);
    // Runs until the book has no further level to offer, which must count once in the statistics,
    // not once per upgrade.
    while (game.showsToken("button_upgrade")) {
        game.clickToken("button_upgrade");
        game.clickToken("button_yes");
    }
    EXPECT_EQ(game.stat(GameStatType::NUM_BOOKS_REACHED_LEVEL_5), 1);
    game.clickToken("button_unequip");
    EXPECT_THAT(game.save().EquippedBonusBooks, ElementsAre(-1, -1, -1));
}

TEST(Shop, PremiumItemsAreEquippedOnlyOnceUnlocked) {
    ShopGame game(RICH, {.configure = [] { Constants::SHOW_STORE_TAB_MUSIC = true; }});
    game.openShop();
    const std::pair<ShopType, int> choices[] = {
        {ShopType::CHARACTER, 2}, {ShopType::TILESETS, 14}, {ShopType::MUSIC, 18}, {ShopType::WEAPONS, 5}};
    for (const auto& [tab, id] : choices) {
        game.openTab(tab);
        game.select(id);
        EXPECT_FALSE(game.showsToken("button_equip")) << id;
        // Unlocks the item behind the shop's back. Leaving the tab and coming back makes it read
        // the save again, after which the item has to be selected anew.
        game.save().PremiumItemData.at(id).IsUnlocked = true;
        game.openTab(ShopType::UPGRADES);
        game.openTab(tab);
        game.select(id);
        game.clickToken("button_equip");
        EXPECT_TRUE(game.save().PremiumItemData.at(id).IsEquipped) << id;
    }
    EXPECT_FALSE(Globals::PlayerData->isNewPremiumItems(PremiumItemTypeName::CHARACTER));
    // The weapons tab was the last one in the loop, so this upgrades weapon 5.
    game.clickToken("button_upgrade");
    game.clickToken("button_yes");
    EXPECT_EQ(game.save().PremiumItemData.at(5).CurrentLevel, 1);

    game.openTab(ShopType::CHARACTER);
    game.clickToken("button_details");
    game.clickNamed("sheet_previous");
    EXPECT_TRUE(game.showsToken("premium_item_name_3"));
    game.clickNamed("sheet_close");
    EXPECT_EQ(game.dialog(), nullptr);
}

TEST(Shop, AKeeperIntroducesHisTabOnce) {
    ShopGame game(0);
    // Makes the keeper's introduction due again, as the driver's save has it marked as viewed.
    game.save().TutorialsViewed.erase(static_cast<int>(ShopkeeperTutorialType::UPGRADES));
    game.openShop();
    // The hint covers the close button, so it has to be answered before the shop can be left. Once
    // answered it must not return on the next visit.
    EXPECT_FALSE(game.reachablePoint(game.findByName("shop_close")));
    game.clickToken("button_mortlin_tutorial_okay");
    game.clickNamed("shop_close");
    game.openShop();
    EXPECT_FALSE(game.showsToken("shopkeeper_tutorial_2"));
}

TEST(Shop, AVideoPaysOnceAndAMissingOneSaysSo) {
    FakeServices fakes;
    ShopGame game(0, {.edition = Edition::Touch, .configure = [&] { fakes.install(); }});
    game.openShop();
    // Set while the shop is already open. The click that follows must still pay its 50 gems, and
    // the lack of adverts shows at the second click.
    fakes.adverts->hasAdverts = false;
    game.clickToken("button_watch_video");
    fakes.adverts->finishVideo();
    game.advance(1.5);
    EXPECT_EQ(game.save().Gems, 50);
    EXPECT_EQ(dynamic_cast<Label&>(*game.findByName("shop_gems")).text(), "50");
    game.clickToken("button_okay");
    game.clickToken("button_watch_video");
    EXPECT_TRUE(game.showsToken("dialog_no_videos"));
}

TEST(Shop, DraggingTheGridSelectsNothingAndReopeningReturnsToItsTop) {
    ShopGame game(0, {.edition = Edition::Touch});
    game.openShop();
    game.openTab(ShopType::BOOKS);
    const Point start = game.centerOf(game.findByName("shop_item_5"));
    // Moves up by 120 from an icon, so the press begins on book 5 but must count as scrolling.
    // Book 1 stays selected although its icon has moved out of reach.
    game.drag(start, {start.x, start.y - 120});
    game.advance(2);
    EXPECT_TRUE(game.showsToken("bonus_book_name_1"));
    EXPECT_FALSE(game.reachablePoint(game.findByName("shop_item_1")));
    // Leaving the tab and returning must put the grid back at its top, where the first icon can be
    // touched again.
    game.openTab(ShopType::UPGRADES);
    game.openTab(ShopType::BOOKS);
    EXPECT_TRUE(game.reachablePoint(game.findByName("shop_item_1")));
}

TEST(Shop, OpensOverTheResultsAndChargesAnExpertHisOwnPrices) {
    ShopGame game(RICH);
    game.save().ExpertMode = true;
    game.walk("E1,G");
    game.smite();
    game.playToResults();
    game.advance(5);
    // Read after the battle, which may have paid gems of its own, so that the difference below is
    // the shop's doing alone.
    const int gems = game.save().Gems;
    game.openShop();
    game.openTab(ShopType::WEAPONS);
    // Equipping costs nothing, so the potion accounts for the whole difference, at the expert's
    // price.
    game.clickToken("button_equip");
    game.openTab(ShopType::POTIONS);
    game.clickToken("button_buy");
    game.clickNamed("shop_close");
    EXPECT_EQ(gems - game.save().Gems, Globals::GameData->getConsumableDef(1).CostExpert);
    EXPECT_TRUE(game.showsResults());
}

// Escape must do what a click on the close button would do at that moment, so it is tried both
// while something blocks the button and while nothing does.
TEST(Shop, EscapeClosesItAndTheScoreBreakdownAsTheirCloseButtonsDo) {
    ShopGame game(RICH);
    game.walk("E1,G");
    game.smite();
    game.playToResults();
    game.advance(5);
    game.clickToken("button_score");
    ASSERT_TRUE(game.popup<PopupScoreBreakdown>());
    // Not while something stands over the close button, which a click would not reach.
    const Rect close =
        game.find<Button>([](Button& button) { return button.name() == "close"; }, game.popup())->boundsIn(nullptr);
    // Lies exactly over the close button, so that Escape has to respect even a plain picture that
    // covers nothing else.
    const Ref<Quad> cover = stage().add<Quad>(close.width, close.height);
    cover->setPosition(close.x, close.y);
    game.pressKey(KeyCode::ESCAPE);
    ASSERT_TRUE(game.popup<PopupScoreBreakdown>());
    cover->removeFromParent();
    game.pressKey(KeyCode::ESCAPE);
    EXPECT_FALSE(game.popup());
    ASSERT_TRUE(game.showsResults());

    game.save().TutorialsViewed.erase(static_cast<int>(ShopkeeperTutorialType::UPGRADES));
    game.openShop();
    game.pressKey(KeyCode::ESCAPE);
    ASSERT_TRUE(game.popup<PopupShop>()) << "the keeper's hint stands over the close button";
    game.clickToken("button_mortlin_tutorial_okay");
    // Nor while the books' swap darkens the rest, where a touch on the close button only ends the swap.
    game.openTab(ShopType::BOOKS);
    game.clickToken("button_buy");
    game.select(2);
    game.clickToken("button_buy");
    game.clickToken("button_equip");
    ASSERT_TRUE(game.showsToken("bonus_book_swap"));
    // Escape must leave both the shop and the swap alone here, unlike the tap below, which ends
    // the swap.
    game.pressKey(KeyCode::ESCAPE);
    ASSERT_TRUE(game.popup<PopupShop>());
    EXPECT_TRUE(game.showsToken("bonus_book_swap"));
    game.tap(game.centerOf(game.findByName("shop_close")));
    ASSERT_FALSE(game.showsToken("bonus_book_swap"));

    // Cleared so that the sound and the save found below belong to this one closing.
    game.soundsPlayed().clear();
    game.traceLines().clear();
    game.pressKey(KeyCode::ESCAPE);
    EXPECT_FALSE(game.popup());
    EXPECT_THAT(game.soundsPlayed(), ElementsAre("menu_close"));
    EXPECT_TRUE(game.logged("saving game"));
    EXPECT_TRUE(game.showsResults());
}

TEST(Shop, EveryDescriptionFitsItsPanel) {
    ShopGame game(0, {.configure = [] { Constants::SHOW_STORE_TAB_MUSIC = true; }});
    // The last level but one has the largest numbers that come with a line about the next.
    for (auto& [id, book] : game.save().BonusBookData)
        book.Level = Constants::MAX_BONUS_BOOK_LEVEL - 1;
    for (auto& [id, item] : game.save().PremiumItemData) {
        item.IsUnlocked = true;
        // An item with 5 levels is set to 4, and one without levels stays at 0 instead of going to
        // -1.
        item.CurrentLevel = std::max(0, item.premiumItemDef().MaxLevel - 1);
    }
    game.openShop();
    // Walks the tabs by their number, so MUSIC has to remain the last value of ShopType for a new
    // tab to be measured too.
    for (int tab = 0; tab <= static_cast<int>(ShopType::MUSIC); ++tab) {
        game.openTab(static_cast<ShopType>(tab));
        // Premium ids run on across the tabs, such as 2 for a character and 14 for a tileset. The
        // full range is therefore tried on each tab, and selectIcon() also gets ids that the open
        // tab does not hold.
        for (int id = 1; id <= std::ssize(game.save().PremiumItemData); ++id) {
            // Selects directly rather than by a click, which would need the icon to be scrolled
            // into view.
            game.find<CmpShopBase>()->selectIcon(id);
            game.step();
            const auto& text = dynamic_cast<Label&>(*game.findByName("shop_description"));
            EXPECT_LE(text.bounds().bottom(), ShopDetailsBase::PANEL_HEIGHT) << text.text();
        }
    }

    // An upgrade's numbers are largest once it is sold out, where its text stands beside the notice.
    game.clickNamed("shop_close");
    for (auto& [id, upgrade] : game.save().UpgradeData)
        upgrade.NumPurchased = upgrade.upgradeDef().numAvailable();
    game.openShop();
    game.openTab(ShopType::UPGRADES);
    for (const auto& [id, upgrade] : game.save().UpgradeData) {
        game.find<CmpShopBase>()->selectIcon(id);
        game.step();
        // Proves that the upgrade counts as sold out, so the text measured next is really the one
        // beside the notice.
        ASSERT_TRUE(game.showsToken("special_item_purchased"));
        const auto& text = dynamic_cast<Label&>(*game.findByName("shop_description"));
        EXPECT_LE(text.bounds().bottom(), ShopDetailsBase::PANEL_HEIGHT) << text.text();
    }
}

TEST(BestWordPicture, IsSavedWithoutAGapInItsBackground) {
    BattleGame game;
    game.walk("E1,G");
    game.dealAndPlay("SOUND");
    game.playToResults();
    game.advance(3);
    game.tapToken("button_save_best_word_image");
    // Takes the picture from the bytes handed to the host's file dialog, so no file has to be
    // written.
    const Bitmap picture = decodePng(game.host().fileRequests.at(0).bytes, "picture");
    ASSERT_GT(picture.width, picture.height);
    // Counts pixels that are less than half opaque. A pixel takes four bytes with its alpha last,
    // so the loop reads the bytes at 3, 7, 11 and so on.
    std::size_t seeThrough = 0;
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        seeThrough += picture.pixels[alpha] < 128;
    EXPECT_EQ(seeThrough, 0U);
}

TEST(BestWordPicture, GoesToTheShareSheetWithItsText) {
    FakeServices fakes;
    BattleGame game({.edition = Edition::Touch, .device = iosDevice(), .configure = [&] { fakes.install(); }});
    game.walk("E1,G");
    game.smite();
    game.playToResults();
    game.advance(3);
    game.tap(game.findByName("main_button_icon_results_tweet"));
    EXPECT_THAT(fakes.share->messages, ElementsAre(testing::HasSubstr("SOUND")));
    EXPECT_GT(fakes.share->picture.width, 0);
    // Cancelling the sheet must also end the wait, leaving no dialog one frame later.
    fakes.share->report({ShareReport::Type::Cancelled});
    game.step();
    EXPECT_EQ(game.dialog(), nullptr);
}

TEST(CharacterSheet, ShowsFullHealthInBattleAndOffersNoOtherCharacter) {
    BattleGame game(Edition::Touch);
    game.walk("E1,G");
    game.waitForTurn();
    // Wounds the hero so that full health can be told from current health: with a maximum of 30
    // the sheet must read 30/30, not 7/30.
    game.hero().CurHp = 7;
    game.tap(game.centerOf(game.findByPicture("icon_character_head_1")));
    game.advance(1);
    ASSERT_NE(game.dialog(), nullptr);
    const std::string health = std::to_string(game.hero().MaxHp);
    EXPECT_THAT(game.showingTexts(game.dialog()), testing::Contains(health + "/" + health));
    // In battle the character is fixed, so the sheet must not have the button that leads to
    // another one.
    EXPECT_EQ(game.findByName("sheet_next"), nullptr);
    game.tap(game.findByName("sheet_close"));
    EXPECT_EQ(game.dialog(), nullptr);
}

} // namespace
} // namespace runevale
