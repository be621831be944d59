/*
 * Runs the column for items that play unlocks: an equip button once the item is unlocked, and
 * before that a condition with a progress bar if a game stat measures it. `initialize` builds the
 * parts once, and each `draw` sets their visibility anew and, where there is a preview button,
 * their places. Equipping changes the save first, then plays the sound, tells the owner and asks
 * for a redraw.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsPremiumBase.h"

#include "Globals.h"
#include "PlaySound.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "framework/DefDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {
namespace {

constexpr int PROGRESS_BAR_WIDTH = 90;

} // namespace

ShopDetailsPremiumBase::ShopDetailsPremiumBase(ItemCallback purchasedCB, EquippedCallback equippedCB,
                                               std::string_view previewToken, std::string_view equipSoundName)
    : ShopDetailsBase(std::move(purchasedCB), {}), mEquippedCB(std::move(equippedCB)), mPreviewToken(previewToken),
      mEquipSoundName(equipSoundName) {}

void ShopDetailsPremiumBase::initialize() {
    ShopDetailsBase::initialize();
    // Without a label `mPreviewButton` stays null, and `draw` takes that as the sign to leave the
    // layout to the derived class.
    if (!mPreviewToken.empty())
        mPreviewButton = addButton("ButtonBuy", mPreviewToken, {this, &ShopDetailsPremiumBase::onPreviewClickedCB});
    mEquipButton = addButton("ButtonEquip", "button_equip", {this, &ShopDetailsPremiumBase::onEquipClickedCB});
    mEquipButton->SoundName.clear();
    mUnlockConditionLabel = addLabel(*this, {}, "DescriptionLabelCenterAligned");
    mProgressBar = add<ProgressBarHorizontal>(0, 1, ProgressBarSize::MEDIUM, ProgressBarFillColor::YELLOW,
                                              PROGRESS_BAR_WIDTH, false, Globals::Theme->Atlas);
}

void ShopDetailsPremiumBase::draw() {
    ShopDetailsBase::draw();
    mPurchaseButton->SoundName = "menu_open";
    // The free-gems test must come first, since `def` has no record to find for that entry.
    mEquipButton->setVisible(!item().isFreeGems() && def().premiumItemData().IsUnlocked);
    showUnlockProgress();
    if (mPreviewButton)
        placeUnderPreviewButton();
}

const DefPremiumItem& ShopDetailsPremiumBase::def() const {
    return Globals::GameData->getPremiumItemDef(item().defId());
}

void ShopDetailsPremiumBase::showUnlockProgress() {
    const bool isLocked = !item().isFreeGems() && !def().premiumItemData().IsUnlocked;
    const bool hasProgress = isLocked && def().gameStatForUnlock();
    mUnlockConditionLabel->setVisible(hasProgress);
    mProgressBar->setVisible(hasProgress);
    // The text is set even when no stat measures the progress, because a derived panel may show
    // the label without the bar.
    if (isLocked)
        mUnlockConditionLabel->setText(def().unlockDescription());
    if (hasProgress) {
        const int goal = def().gameStatRequiredValue();
        // The stat is capped at the goal, so 130 toward a goal of 100 shows as 100 of 100.
        mProgressBar->reset(std::min(shopperSave().StatsData.readValue(*def().gameStatForUnlock()), goal), goal, false);
    }
}

// Works upward from the panel's lower edge: the bar ends at 65 - 3 - 2 = 60, and the label ends 2
// above the bar's top. The bar must therefore be placed before the label.
void ShopDetailsPremiumBase::placeUnderPreviewButton() {
    placeButton(*mPreviewButton, ButtonPlace::Top);
    placeButton(*mEquipButton, ButtonPlace::Bottom);
    // The bar keeps clear of the panel's rim.
    centerInColumn(*mProgressBar, PANEL_HEIGHT - VERTICAL_GAP - CONDITION_GAP - mProgressBar->height());
    shrinkToFit(*mUnlockConditionLabel, BUTTON_WIDTH);
    centerInColumn(*mUnlockConditionLabel, mProgressBar->y() - CONDITION_GAP - mUnlockConditionLabel->height());
}

void ShopDetailsPremiumBase::onEquipClickedCB() {
    shopperSave().equipPremiumItem(def());
    playSound(mEquipSoundName);
    mEquippedCB(def());
    invalidate();
}

} // namespace runevale
