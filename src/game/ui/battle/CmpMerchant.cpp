/*
 * Builds the merchant's row of icons with a details panel below it, and keeps the two on the same
 * item. Clicks on icons and the selection keys go through pick(), which plays a sound and calls
 * select() to move the highlight and refill the details. The details panel does the selling and
 * calls back itemPurchasedCB(), which records the purchase and refreshes the icons.
 */
#include "game/ui/battle/CmpMerchant.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "PlaySound.h"
#include "engine/controls/Button.h"
#include "engine/display/InputEvents.h"
#include "engine/display/MultiAnimationClip.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"
#include "engine/runtime/KeyCode.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/CmpMerchantItemDetails.h"
#include "game/ui/battle/CmpMerchantItemIcon.h"

namespace runevale {
namespace {

using enum MerchantItemType;

constexpr double HIGHLIGHT_FPS = 3;
constexpr double GAP = 3;
/// Between the icons' row and the details; small, so that the panel fits over the smallest stage's board.
constexpr double DETAILS_GAP = 1;

// Four items, or seven in an endless game, where the permanent ones come first and so one of them
// starts out selected.
std::vector<MerchantItemType> itemsOnOffer() {
    std::vector<MerchantItemType> items{SHIELD, DAMAGE_INCREASE, STEAL_HEALTH_BONUS, RESTORE_HP_PERCENT};
    if (Globals::CurrentGameSettings->GameMode == GameModeType::ENDLESS)
        items.insert(items.begin(), {PERM_DAMAGE_INCREASE, PERM_ARMOR, PERM_GEM_BONUS});
    return items;
}

// Empty for items without a purchase statistic of their own; those get only the counts kept for
// every item.
std::optional<GameStatType> purchaseStatOf(MerchantItemType item) {
    switch (item) {
    case RESTORE_HP_PERCENT: return GameStatType::RESTORE_HP_BOUGHT_MERCHANT;
    case SHIELD: return GameStatType::SHIELD_BONUS_BOUGHT_MERCHANT;
    case DAMAGE_INCREASE: return GameStatType::DAMAGE_BONUS_BOUGHT_MERCHANT;
    case STEAL_HEALTH_BONUS: return GameStatType::STEAL_HEALTH_BONUS_BOUGHT_MERCHANT;
    default: return std::nullopt;
    }
}

} // namespace

void CmpMerchant::initialize() {
    const double rowWidth = LayoutConstants::QUEST_WIDTH;
    setSize(rowWidth, PANEL_HEIGHT + DETAILS_GAP + DETAILS_PANEL_HEIGHT);
    addChild(Globals::Theme->createScale9ImageRendererBg2(rowWidth, PANEL_HEIGHT));
    // The highlight is added ahead of the icons so that it is drawn beneath them.
    addHighlight();
    addIcons(rowWidth);
    addCloseButton(rowWidth);

    // The icons must exist by now, as the panel is made with the first one's item; select() in
    // turn needs both the panel and the highlight.
    mDetails = add<CmpMerchantItemDetails>(
        mIcons.front()->merchantItemDef(),
        CmpMerchantItemDetails::PurchasedCallback{this, &CmpMerchant::itemPurchasedCB}, rowWidth, DETAILS_PANEL_HEIGHT);
    mDetails->setY(PANEL_HEIGHT + DETAILS_GAP);
    select(0);
    if (Constants::ALLOW_KEYBOARD)
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &CmpMerchant::onKeyPressedCB});
}

void CmpMerchant::addHighlight() {
    const TextureList frames = Globals::Theme->Atlas->getTextures("icon_selection_merchant_");
    mHighlight = add<MultiAnimationClip>(frames.at(0));
    mHighlight->addAnimation("idle", frames, HIGHLIGHT_FPS);
    mHighlight->setTouchable(false);
    mHighlight->centerPivot();
    mHighlight->play("idle");
    juggler().add(mHighlight);
}

void CmpMerchant::addIcons(double rowWidth) {
    const std::vector<MerchantItemType> items = itemsOnOffer();
    // A row 206 wide with four items has a pitch of (206 - 6) / 4 = 50, which centres the icons at
    // 28, 78, 128 and 178.
    const double pitch = (rowWidth - 2 * GAP) / static_cast<double>(items.size());
    for (const MerchantItemType item : items) {
        // Taken before the icon joins mIcons, so it is the icon's own place there; the callback
        // keeps a copy.
        const int index = static_cast<int>(mIcons.size());
        const Ref<CmpMerchantItemIcon> icon =
            add<CmpMerchantItemIcon>(Globals::GameData->getMerchantItemDef(static_cast<int>(item)),
                                     Callback<>{this, [this, index] { pick(index); }});
        icon->setPosition(GAP + pitch * (index + 0.5), PANEL_HEIGHT * 0.5);
        mIcons.push_back(icon);
    }
}

void CmpMerchant::addCloseButton(double rowWidth) {
    mCloseButton = add<Button>("ButtonSmall");
    mCloseButton->setIcon(themePicture("small_button_icon_close"));
    mCloseButton->SoundName = "menu_close";
    mCloseButton->setX(rowWidth + GAP);
    mCloseButton->addEventListener(Event::TRIGGERED, {this, [this] { mOnClosedCB(); }});
}

void CmpMerchant::select(int index) {
    const int count = static_cast<int>(mIcons.size());
    // Wraps one step past either end: with four items, -1 becomes 3 and 4 becomes 0. The count is
    // added first because % keeps the sign of a negative number.
    mSelectedIndex = (index + count) % count;
    const CmpMerchantItemIcon& icon = *mIcons[static_cast<std::size_t>(mSelectedIndex)];
    mDetails->setMerchantItemDef(icon.merchantItemDef());
    mHighlight->setPosition(icon.x(), icon.y());
}

// initialize() calls select() directly instead, so opening the panel plays no selection sound.
void CmpMerchant::pick(int index) {
    playSound("select_item");
    select(index);
}

void CmpMerchant::itemPurchasedCB(const DefMerchantItem& item) {
    Globals::PlayerData->modifyStat(GameStatType::MERCHANT_ITEMS_PURCHASED, 1);
    ++Globals::PlayerInstance->NumMerchantItemsPurchased.at(item.DefId);
    CurrentBattle::heroSprite().playAnimation(PlayerAnimationType::GUESS_CORRECT);
    if (const std::optional<GameStatType> stat = purchaseStatOf(item.type()))
        Globals::PlayerData->modifyStat(*stat, 1);
    // Every icon is refreshed, not just the bought one, so that all prices and sold-out signs are
    // read anew.
    for (CmpMerchantItemIcon* icon : mIcons)
        icon->update();
}

void CmpMerchant::onKeyPressedCB(KeyboardEvent& event) {
    if (ModalDialogManager::getInstance().dialogIsShowing() || PopupManager::getInstance().isActivePopup() ||
        CurrentBattle::scene().enemyInfoCalloutShowing())
        return;
    switch (event.keyCode) {
    case KeyCode::TAB: return pick(mSelectedIndex + (event.shiftKey ? -1 : 1));
    case KeyCode::LEFT:
    case 'A': return pick(mSelectedIndex - 1);
    case KeyCode::RIGHT:
    case 'D': return pick(mSelectedIndex + 1);
    case KeyCode::SPACE:
    case KeyCode::ENTER:
        // The key bypasses the buy button and the sound set on it, so the sound is played here,
        // and only if the purchase went through.
        if (mDetails->purchaseItem())
            playSound("purchase");
        return;
    case KeyCode::ESCAPE:
    // Goes through the button, so that a key closes the panel the same way as a click.
    case KeyCode::BACKSPACE: return mCloseButton->trigger();
    default: return;
    }
}

} // namespace runevale
