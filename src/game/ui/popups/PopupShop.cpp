/*
 * Runs the shop window, in which each open store is a tab with a page of its own. addTab appends
 * to mTabBar and mShops together, so one index finds both the button and the page, and
 * showSelectedTab puts the chosen page on display. Pages report purchases through onPurchaseCB,
 * which recounts the gems and refreshes the tabs. The hero rig has to exist before the tabs,
 * because the premium pages are given it. Closing tells the active page first and writes the save
 * last.
 */
#include "game/ui/popups/PopupShop.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/controls/TabBar.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/NineSliceImage.h"
#include "engine/skeleton/WorldClock.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/ScreenBase.h"
#include "game/ui/screens/mainMenu/shop/CmpShopBook.h"
#include "game/ui/screens/mainMenu/shop/CmpShopCharacter.h"
#include "game/ui/screens/mainMenu/shop/CmpShopConsumable.h"
#include "game/ui/screens/mainMenu/shop/CmpShopMusic.h"
#include "game/ui/screens/mainMenu/shop/CmpShopSpecial.h"
#include "game/ui/screens/mainMenu/shop/CmpShopTabButton.h"
#include "game/ui/screens/mainMenu/shop/CmpShopTileset.h"
#include "game/ui/screens/mainMenu/shop/CmpShopUpgrade.h"
#include "game/ui/screens/mainMenu/shop/CmpShopWeapon.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"
#include "game/ui/tutorials/CmpShopkeeperTutorial.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double TAB_BAR_X = 25;
constexpr double TAB_GAP = 2;
constexpr double ARROW_INSET = 2;
constexpr double CLOSE_BUTTON_SIDE_GAP = 10;
constexpr Point GEMS_CORNER{340, 51};
constexpr double GEMS_LABEL_INSET = 26;
constexpr double GEMS_LABEL_WIDTH = 74;
constexpr double GEM_COUNT_SECONDS = 1;
constexpr double SHOPKEEPER_X = 346;
constexpr double HERO_BOTTOM_GAP = 7;

} // namespace

PopupShop::PopupShop(std::shared_ptr<PopupDataShop> popupData) : PopupBase(std::move(popupData)) {}

void PopupShop::initialize() {
    setSize(BG_WIDTH, CONTENT_OFFSET_Y + BG_HEIGHT);
    const Ref<NineSliceImage> frame = Globals::Theme->createScale9ImageWindowFrame1(BG_WIDTH, BG_HEIGHT);
    frame->setTouchable(false);
    frame->setY(CONTENT_OFFSET_Y);
    addChild(frame);

    mCloseButton = add<Button>("ButtonClose");
    mCloseButton->setName("shop_close");
    mCloseButton->SoundName = "menu_close";
    mCloseButton->setX(BG_WIDTH - CLOSE_BUTTON_SIDE_GAP - mCloseButton->width());
    mCloseButton->addEventListener(Event::TRIGGERED, {this, &PopupShop::closeClickedCB});

    // The counter is built first, since its bottom edge, plus one point, is where the shopkeeper's
    // alcove begins.
    addShopkeeper(addGemCounter() + 1);
    addTabs();
    // A negative index opens the first tab. The index counts the tabs that were added, not
    // ShopType values, so locked stores shift it. It is set silently, and before the listener is
    // attached, because tabChangedCB needs an active shop and there is none until showSelectedTab
    // has run.
    mTabBar->setSelectedIndexSilently(std::max(0, popupData<PopupDataShop>().InitialActiveShopIndex));
    mTabBar->addEventListener(Event::CHANGE, {this, &PopupShop::tabChangedCB});
    // Steps the shared skeleton clock by the time each frame took, for as long as the popup gets
    // frame events.
    addEventListener(FrameEvent::ENTER_FRAME,
                     {this, [](FrameEvent& event) { worldClock().advanceTime(event.passedTime); }});
    showSelectedTab();
}

void PopupShop::onDispose() {
    // The callout is not added as a child here, so it is disposed by hand.
    tutorialClosedCB();
    // Only the active tab is a child.
    for (const auto& shop : mShops)
        shop->dispose();
}

void PopupShop::onPurchaseCB(int gemsSpent) {
    // A change that costs nothing leaves the counter alone, but the tabs are still refreshed.
    if (gemsSpent != 0)
        updateGems(-gemsSpent);
    mTabBar->invalidateTabs();
}

void PopupShop::updateGems(int gemsDelta) {
    // The save already holds the new total, so the old one is worked out from the change. After
    // spending 30 with 70 left, gemsDelta is -30 and the label counts from 70 + 30 = 100 down to
    // 70.
    const double gems = shopperSave().Gems;
    // A count still running from an earlier purchase is stopped, or both would write to the label.
    mGemCounterOwner.cancelOwned();
    juggler().tween(mGemCounterOwner, GEM_COUNT_SECONDS).value(gems - gemsDelta, gems, {this, &PopupShop::showGems});
    if (ScreenBase* screen = popupData<PopupDataShop>().ParentScreen)
        screen->updateCurrencyLabel();
}

double PopupShop::addGemCounter() {
    const Ref<Image> plate = addThemePicture(*this, "store_gems");
    plate->setPosition(GEMS_CORNER.x, GEMS_CORNER.y);
    mGemsLabel = addLabel(*this, {}, "TitleLabelRightAligned");
    mGemsLabel->setName("shop_gems");
    mGemsLabel->setWidth(GEMS_LABEL_WIDTH);
    // The text is set before the label is placed, because its height is needed to centre it on the
    // plate.
    showGems(shopperSave().Gems);
    mGemsLabel->setPosition(plate->x() + GEMS_LABEL_INSET,
                            toInt(plate->bounds().center().y - mGemsLabel->height() / 2));
    return plate->bounds().bottom();
}

void PopupShop::addShopkeeper(double y) {
    const Ref<Image> alcove = addThemePicture(*this, "shopkeeper_bg");
    alcove->setPosition(SHOPKEEPER_X, y);
    const Rect area = alcove->bounds();

    mShopkeeper = addThemePicture(*this, "shopkeeper_upgrades");
    // This x is for the picture's right edge: showSelectedTab moves the pivot to the full width.
    // Keepers of different widths therefore all end one point inside the right edge of the alcove.
    mShopkeeper->setPosition(area.right() - 1, area.y);

    mHero = add<MortlinShopkeeperRig>();
    mHero->setPosition(toInt(area.center().x), area.bottom() - HERO_BOTTOM_GAP);
}

void PopupShop::addTabs() {
    mTabBar = add<TabBar>("ShopTabButton", TAB_GAP);
    mTabBar->setX(TAB_BAR_X);
    mSelectedTabArrow = addThemePicture(*this, "shop_selected_tab_arrow");

    const GameSave& save = shopperSave();
    const CmpShopBase::PurchaseCallback purchaseCB{this, &PopupShop::onPurchaseCB};
    // The order of these calls is the order of the tabs. A locked store gets neither a button nor
    // a page.
    if (!save.UpgradesStoreLocked)
        addTab(ShopType::UPGRADES, make<CmpShopUpgrade>(purchaseCB));
    if (!save.BookStoreLocked)
        addTab(ShopType::BOOKS, make<CmpShopBook>(purchaseCB));
    if (!save.ConsumableStoreLocked)
        addTab(ShopType::POTIONS, make<CmpShopConsumable>(purchaseCB));
    if (!save.SpecialStoreLocked)
        addTab(ShopType::SPECIAL, make<CmpShopSpecial>(purchaseCB));
    // Until this flag is set the shop ends with the stores above, and no page uses the hero.
    if (!save.flagIsSet(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP))
        return;
    addTab(ShopType::CHARACTER, make<CmpShopCharacter>(purchaseCB, mHero));
    addTab(ShopType::WEAPONS, make<CmpShopWeapon>(purchaseCB, mHero));
    addTab(ShopType::TILESETS, make<CmpShopTileset>(purchaseCB, mHero));
    if (Constants::SHOW_STORE_TAB_MUSIC)
        addTab(ShopType::MUSIC, make<CmpShopMusic>(purchaseCB, mHero));
}

void PopupShop::addTab(ShopType type, CmpShopBase* tab) {
    mTabBar->addTab<CmpShopTabButton>(type);
    tab->setY(CONTENT_OFFSET_Y);
    // This reference keeps the page alive while another tab is active and the page has no parent.
    mShops.emplace_back(tab);
}

void PopupShop::showSelectedTab() {
    const int index = mTabBar->selectedIndex();
    mActiveShop = mShops.at(index);
    addChild(mActiveShop);
    mActiveShop->onShopOpened();

    // The hero's attack reaches over the grid.
    addChild(mHero);
    // Premium pages show the hero and the others show the shopkeeper, so exactly one of the two is
    // visible.
    mHero->setVisible(mActiveShop->isPremiumItemType());
    mShopkeeper->setVisible(!mHero->visible());
    mShopkeeper->setTexture(themePicture(mActiveShop->shopKeeperTextureName()));
    // The image first takes the size of its new texture. The pivot is then read from that width;
    // in the other order it would keep the previous keeper's width and shift the picture.
    mShopkeeper->readjustSize();
    mShopkeeper->setPivotX(mShopkeeper->width());

    // The arrow is placed in the popup's coordinates, so the bar's own x of 25 is added to the
    // tab's x. It sits one point above the top of the frame.
    mSelectedTabArrow->setPosition(mTabBar->x() + mTabBar->tabAt(index)->x() + ARROW_INSET, CONTENT_OFFSET_Y - 1);
    showShopkeeperTutorial();
}

void PopupShop::showShopkeeperTutorial() {
    const ShopkeeperTutorialType type = mActiveShop->shopkeeperTutorialType();
    if (!Constants::SHOW_TUTORIALS || shopperSave().ExpertMode || shopperSave().tutorialHasBeenViewed(type))
        return;
    // An earlier callout is disposed before its reference is overwritten, since that reference is
    // what closes it.
    tutorialClosedCB();
    // Touches outside do not close the callout. It goes when the tutorial calls back, when another
    // one replaces it, or when the popup is disposed.
    mTutorialCallout = Callout::show(
        make<CmpShopkeeperTutorial>(type, Callback<>{this, &PopupShop::tutorialClosedCB}), mShopkeeper,
        {.side = CalloutSide::Left, .modal = true, .closesOnOutsideTouch = false, .keepsTextsWhole = true});
}

void PopupShop::showGems(double gems) {
    mGemsLabel->setText(std::to_string(toInt(gems)));
}

void PopupShop::tabChangedCB() {
    // A change event that leaves the same page active is ignored, so the page is not closed and
    // opened again.
    if (mShops.at(mTabBar->selectedIndex()).get() == mActiveShop.get())
        return;
    // The old page leaves the display and hears that it closed while mActiveShop still points to
    // it; showSelectedTab then replaces the pointer.
    removeChild(mActiveShop);
    mActiveShop->onShopClosed();
    Utils::logInfo(fmt::format("Selected shop tab changed, newly selected tab index: {}", mTabBar->selectedIndex()));
    showSelectedTab();
}

void PopupShop::tutorialClosedCB() {
    mTutorialCallout.disposeAndReset();
}

void PopupShop::closeClickedCB() {
    // The page on display gets the same notice as on a tab change. Saving comes last, so that what
    // this notice or ClosedCB changes in the player's data is written too.
    mActiveShop->onShopClosed();
    popupData<PopupDataShop>().ClosedCB();
    PopupManager::getInstance().dismissPopup();
    Globals::PlayerData->saveGame();
}

} // namespace runevale
