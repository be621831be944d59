/*
 * Runs the part of a shop tab that its subclasses share: a grid of icons, one selected icon and a
 * details panel that follows it. Subclasses supply the icons and the panel through virtual
 * methods, which `initialize()` calls in a fixed order. A purchase leads from `onPurchasedCB()`
 * through `buy()`, or through a video for free gems, to `updateAfterPurchase()`, which refreshes
 * the tab and then reports the gems spent. A tab without icons has neither details nor a
 * selection.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopBase.h"

#include "Constants.h"
#include "Globals.h"
#include "PlaySound.h"
#include "analytics/flox/FloxLog.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/TextureAtlas.h"
#include "framework/ui/UiTheme.h"
#include "framework/vungle/VungleManagerBase.h"
#include "game/ui/dialogs/DialogNoVideosAvailable.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemFreeGems.h"

namespace runevale {
namespace {

constexpr double ICON_SIDE_GAP_HORIZONTAL = 14;
constexpr double ICON_VERTICAL_GAP_TOP_BOTTOM = 8;
constexpr double ICON_GAP_HORIZONTAL = 20;
// Narrower than the normal gap by 6, which leaves 3 * 6 = 18 units free in a row of four icons.
constexpr double ICON_GAP_HORIZONTAL_DESKTOP_SCROLLING = 14;
constexpr double ICON_GAP_VERTICAL = 7;
// With four columns, eight icons fit and a ninth makes the grid scroll.
constexpr int ROWS_IN_VIEW = 2;
constexpr double AUTO_SCROLL_DURATION_SECONDS = 0.35;
constexpr double AUTO_SCROLL_MARGIN = 10;
constexpr double SCROLL_STEP = 25;
constexpr double HIGHLIGHT_OVERHANG = 7;
constexpr double HIGHLIGHT_FPS = 3;
constexpr const char* HIGHLIGHT_ANIMATION = "idle";

Ref<MultiAnimationClip> createHighlight() {
    const TextureAtlas& atlas = *Globals::Theme->Atlas;
    Ref<MultiAnimationClip> highlight = make<MultiAnimationClip>(atlas.getTexture("icon_selection_highlight_0001"));
    highlight->addAnimation(HIGHLIGHT_ANIMATION, atlas.getTextures("icon_selection_highlight_"), HIGHLIGHT_FPS);
    highlight->setTouchable(false);
    // Shifted up and left so that the frame sticks out beyond the icon that becomes its parent.
    highlight->setPosition(-HIGHLIGHT_OVERHANG, -HIGHLIGHT_OVERHANG);
    return highlight;
}

} // namespace

// Builds nothing yet: `addIcons()` and `createDetails()` are pure virtual here and cannot be
// reached from the base constructor.
CmpShopBase::CmpShopBase(Setup setup, PurchaseCallback onPurchaseCB)
    : mSetup(std::move(setup)), mOnPurchaseCB(std::move(onPurchaseCB)) {}

void CmpShopBase::initialize() {
    setSize(PopupShop::BG_WIDTH, PopupShop::BG_HEIGHT);
    mHighlight = createHighlight();

    // Added ahead of the subclass's icons, so the offer takes the first place and with it the
    // default selection.
    if (mSetup.OffersFreeGems && Globals::VungleMgr && Globals::VungleMgr->vungleActive())
        addIcon(make<CmpStoreItemIconBase>(make<ShopItemFreeGems>()));
    addIcons();
    // Runs once all icons are collected, because their number decides between a fixed and a
    // scrolling grid.
    arrangeGrid();
    if (mIcons.empty())
        return;

    mDetails = createDetails();
    // The vertical position is 18 + 160 + 18 / 2 = 187, half an edge gap below the icons' area.
    mDetails->setPosition(EDGE_GAP_HORIZONTAL, EDGE_GAP_VERTICAL + ICONS_AREA_HEIGHT + EDGE_GAP_VERTICAL / 2.0);
    changeSelectedIcon(*mIcons.front());
    addChild(mDetails);
}

void CmpShopBase::onShopOpened() {
    // The icons and the highlight exist only after `initialize()`, so the tab is validated before
    // they are used.
    validate();
    if (!mIcons.empty())
        changeSelectedIcon(*mIcons.front());
    updateItems();
    juggler().add(mHighlight);
    mHighlight->play(HIGHLIGHT_ANIMATION);
}

void CmpShopBase::onShopClosed() {
    clearNewFlags();
    mHighlight->stop();
    juggler().remove(mHighlight);
}

// The tab is refreshed before the callback runs, so its listener finds the icons already up to
// date.
void CmpShopBase::updateAfterPurchase(int gemsSpent) {
    updateItems();
    mOnPurchaseCB(gemsSpent);
}

// An id that matches no icon keeps the current selection, but the items are refreshed all the
// same.
void CmpShopBase::selectIcon(int defId) {
    for (const auto& icon : mIcons)
        if (icon->item().defId() == defId)
            changeSelectedIcon(*icon);
    updateItems();
}

void CmpShopBase::onIconClickedCB(CmpStoreItemIconBase& icon) {
    // Ignores a touch that is part of dragging the grid.
    if (mScrollContainer && mScrollContainer->isScrolling())
        return;
    playSound("select_item");
    if (&icon != mSelectedIcon)
        changeSelectedIcon(icon);
}

void CmpShopBase::buy(ShopItem& item) {
    updateAfterPurchase(item.purchase());
}

// Free gems have no purchase to make at once: their gain arrives later, through the video's
// callback.
void CmpShopBase::onPurchasedCB(ShopItem& item) {
    if (item.isFreeGems())
        watchVideo();
    else
        buy(item);
}

// Registers the icon without displaying it; `arrangeGrid()` gives it a parent. The listener
// captures a bare pointer, and `mIcons` keeps the icon alive for it.
void CmpShopBase::addIcon(CmpStoreItemIconBase* icon) {
    icon->addEventListener(Event::TRIGGERED, {this, [this, icon] { onIconClickedCB(*icon); }});
    icon->update();
    mIcons.emplace_back(icon);
}

void CmpShopBase::updateItems() {
    for (const auto& icon : mIcons)
        icon->update();
    if (mDetails)
        mDetails->invalidate();
}

ShopItem* CmpShopBase::selectedItem() const {
    return mSelectedIcon ? &mSelectedIcon->item() : nullptr;
}

void CmpShopBase::arrangeGrid() {
    const Size item = CmpStoreItemIconBase::itemSize();
    const int columns = mSetup.NumColumns;
    const Rect area{EDGE_GAP_HORIZONTAL, EDGE_GAP_VERTICAL,
                    2 * ICON_SIDE_GAP_HORIZONTAL + columns * item.width + (columns - 1) * ICON_GAP_HORIZONTAL,
                    ICONS_AREA_HEIGHT};
    addPanelBackground(*this, area.width, area.height)->setPosition(area.x, area.y);
    if (std::ssize(mIcons) > ROWS_IN_VIEW * columns) {
        createScrollingGrid(area);
        return;
    }
    // Fills row by row: with four columns, index 5 lands in row 1, column 1.
    for (int index = 0; index < std::ssize(mIcons); ++index) {
        const int row = index / columns;
        addChild(mIcons[index]);
        mIcons[index]->setPosition(area.x + ICON_SIDE_GAP_HORIZONTAL +
                                       index % columns * (item.width + ICON_GAP_HORIZONTAL),
                                   area.y + ICON_VERTICAL_GAP_TOP_BOTTOM + row * (item.height + ICON_GAP_VERTICAL));
    }
}

void CmpShopBase::createScrollingGrid(const Rect& area) {
    mScrollContainer = add<ScrollContainer>();
    mScrollContainer->setPosition(area.x, area.y);
    mScrollContainer->setSize(area.width, area.height);
    mScrollContainer->setLayout(
        {.flow = Layout::Flow::TiledRows,
         .gapX = Constants::isDesktopOrWeb() ? ICON_GAP_HORIZONTAL_DESKTOP_SCROLLING : ICON_GAP_HORIZONTAL,
         .gapY = ICON_GAP_VERTICAL,
         .paddingY = ICON_VERTICAL_GAP_TOP_BOTTOM});
    UiTheme::setScrollProperties(*mScrollContainer);
    mScrollContainer->setWheelStep(SCROLL_STEP);
    for (const auto& icon : mIcons)
        mScrollContainer->addChild(icon);
    // Lays the icons out now, because `initialize()` selects the first one straight afterwards and
    // `scrollIntoView()` reads its position.
    mScrollContainer->validate();
}

// Needs the details panel, so it may be called only in a tab that has icons.
void CmpShopBase::changeSelectedIcon(CmpStoreItemIconBase& icon) {
    mDetails->setItem(&icon.item());
    mSelectedIcon = &icon;
    // The one highlight moves from icon to icon, and index 0 keeps it behind the icon's own
    // contents.
    icon.addChildAt(mHighlight, 0);
    if (mScrollContainer)
        scrollIntoView(icon);
}

void CmpShopBase::scrollIntoView(const CmpStoreItemIconBase& icon) {
    const double top = mScrollContainer->scrollPosition();
    // Scrolls only if the icon is partly out of view. With the grid at 0, an icon at y 180 ends
    // below the 160 in view, so the grid moves to 170 and leaves a margin of 10 above it.
    if (icon.y() < top || icon.bounds().bottom() > top + ICONS_AREA_HEIGHT)
        mScrollContainer->scrollTo(icon.y() - AUTO_SCROLL_MARGIN, AUTO_SCROLL_DURATION_SECONDS);
}

// Reached through the free gems item, which `initialize()` adds only if the video manager exists.
void CmpShopBase::watchVideo() {
    if (!Globals::VungleMgr->videoReady()) {
        showShopDialog(make<DialogNoVideosAvailable>());
        return;
    }
    // The reward is passed on as a negative spend: 5 gems gained are reported as -5.
    Globals::VungleMgr->displayIncentivizedAd({this, [this](int gems, bool) { updateAfterPurchase(-gems); }});
    if (Constants::LOG_ANALYTICS)
        FloxLog::logVungleVideoWatch(true);
}

} // namespace runevale
