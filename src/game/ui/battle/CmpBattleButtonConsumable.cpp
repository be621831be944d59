/*
 * Keeps a potion button in step with the game: the stock, the hero's health and the bad tiles
 * decide whether it can be pressed. Nothing here watches those values, so updateStatus() has to be
 * called when they change. A use spends the potion through the active save and then refreshes the
 * button.
 */
#include "game/ui/battle/CmpBattleButtonConsumable.h"

#include "Globals.h"
#include "engine/controls/Button.h"
#include "engine/display/Image.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/tiles/TileBoard.h"

#include <algorithm>

namespace runevale {

namespace {

/// From the button's bottom right corner to the digit's top left one.
constexpr int DIGIT_INSET = 11;
constexpr int LARGEST_DIGIT = 9;

} // namespace

CmpBattleButtonConsumable::CmpBattleButtonConsumable(int consumableDefId)
    : mConsumableDef(Globals::GameData->getConsumableDef(consumableDefId)) {
    mButton = add<Button>("ButtonConsumable");
    mButton->addEventListener(Event::TRIGGERED, {this, &CmpBattleButtonConsumable::useConsumable});
    setSize(mButton->width(), mButton->height());

    mIcon = make<Image>(mConsumableDef.getDisabledIconTexture());
    mButton->setIcon(mIcon.get());
    mQuantityImage = add<Image>(Globals::Theme->SingleDigitTexturesSmallDescriptionFont.front());
    mQuantityImage->setTouchable(false);
    mQuantityImage->setPosition(ownWidth() - DIGIT_INSET, ownHeight() - DIGIT_INSET);
    // The button starts disabled, and this call also replaces the first digit of the font with the
    // number really owned.
    updateStatus(false);
}

void CmpBattleButtonConsumable::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    mButton->setEnabled(enabled);
    // The icon is a separate image, so its texture has to be changed along with the button's
    // state.
    mIcon->setTexture(enabled ? mConsumableDef.getIconTextureBattle() : mConsumableDef.getDisabledIconTexture());
}

// Keeps a potion from being wasted at full health or on a board without bad tiles. Other kinds
// count as useful at any time.
bool CmpBattleButtonConsumable::wouldAct() const {
    switch (mConsumableDef.DefId) {
    case DefConsumable::HEALTH_POTION_ID: return Globals::PlayerInstance->CurHp < Globals::PlayerInstance->MaxHp;
    case DefConsumable::PURIFY_POTION_ID: return CurrentBattle::board().numBadTiles() > 0;
    default: return true;
    }
}

void CmpBattleButtonConsumable::updateStatus(bool controlsEnabled) {
    setEnabled(controlsEnabled && mConsumableDef.consumableData().NumOwned > 0 && wouldAct());
    updateQuantity();
}

// There is no check of the enabled state or the stock here, so callers must make sure of it first.
void CmpBattleButtonConsumable::useConsumable() {
    Globals::PlayerData->ActiveGameSave->useConsumable(mConsumableDef);
    // The use may have spent the last potion or removed the need for another, which disables the
    // button.
    updateStatus(true);
}

void CmpBattleButtonConsumable::updateQuantity() {
    // The digit is also the index into the font's textures. Twelve potions are shown as 9.
    const int digit = std::clamp(mConsumableDef.consumableData().NumOwned, 0, LARGEST_DIGIT);
    mQuantityImage->setTexture(Globals::Theme->SingleDigitTexturesSmallDescriptionFont.at(digit));
    mQuantityImage->readjustSize();
}

} // namespace runevale
