/*
 * Lays out a weapon's column itself, since it passes no preview label and the premium base then
 * skips its own layout. The base draws first and this class overrides its choices, except for the
 * free-gems entry, which keeps them.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsWeapon.h"

#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "game/data/DataPremiumItem.h"
#include "game/defs/DefPremiumItem.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

namespace runevale {

void ShopDetailsWeapon::draw() {
    ShopDetailsPremiumBase::draw();
    if (item().isFreeGems())
        return;
    const DataPremiumItem& weapon = def().premiumItemData();
    mPurchaseButton->setVisible(weapon.IsUnlocked && !weapon.soldOut());
    mPurchaseButton->setLabel(Localize("button_upgrade"));
    placeButton(*mPurchaseButton, ButtonPlace::Top);
    // A weapon with no levels left shows this button even while it is locked, but disabled.
    mEquipButton->setVisible(weapon.IsUnlocked || weapon.soldOut());
    mEquipButton->setEnabled(weapon.IsUnlocked);
    placeButton(*mEquipButton, weapon.soldOut() ? ButtonPlace::Middle : ButtonPlace::Bottom);
    if (!weapon.IsUnlocked)
        placeUnlockCondition();
}

void ShopDetailsWeapon::onPurchaseClickedCB() {
    if (item().isFreeGems())
        purchase();
    else
        confirmLevel("purchase_weapon_upgrade_conf", def().premiumItemData().CurrentLevel + 1,
                     {this, [this] { purchase(); }});
}

void ShopDetailsWeapon::placeUnlockCondition() {
    // A weapon tied to a character shows its condition as text alone, even if a stat would give it
    // a bar.
    if (def().BelongsToCharacterDefId != 0) {
        mUnlockConditionLabel->setVisible(true);
        mProgressBar->setVisible(false);
    }
    mUnlockConditionLabel->wrapTo(BUTTON_WIDTH);
    const double barRoom = mProgressBar->visible() ? CONDITION_GAP + mProgressBar->height() : 0;
    // Label and bar are centred as one block, so the label must be wrapped before its height
    // counts. With a label 30 high and a bar 10 high, the label starts at (65 - 30 - 12) / 2 =
    // 11.5 and the bar at 43.5.
    centerInColumn(*mUnlockConditionLabel, (PANEL_HEIGHT - mUnlockConditionLabel->height() - barRoom) / 2);
    centerInColumn(*mProgressBar, mUnlockConditionLabel->bounds().bottom() + CONDITION_GAP);
}

} // namespace runevale
