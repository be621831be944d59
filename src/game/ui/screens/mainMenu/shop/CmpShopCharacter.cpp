/*
 * Keeps the shared hero figure in step with the character tab, dressing it as the touched or
 * selected character and letting it react when something is equipped.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopCharacter.h"

#include "Constants.h"
#include "Globals.h"
#include "framework/DefDataManager.h"
#include "game/data/GameSave.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"
#include "game/ui/screens/mainMenu/shop/ShopDetailsCharacter.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {

Ref<ShopDetailsBase> CmpShopCharacter::createDetails() {
    return make<ShopDetailsCharacter>(equippedCallback());
}

void CmpShopCharacter::onIconClickedCB(CmpStoreItemIconBase& icon) {
    CmpShopPremiumBase::onIconClickedCB(icon);
    // Not tied to a change of selection, so touching the selected icon again also brings its
    // character back.
    showCharacter(icon.item());
}

void CmpShopCharacter::poseHero() {
    if (const ShopItem* item = selectedItem())
        showCharacter(*item);
}

void CmpShopCharacter::reactToEquip(const DefPremiumItem& def) {
    // The weapon comes from the save, not from `def`.
    mHero->changeWeapon(shopperSave().EquippedPremiumItems.EquippedCharacterWeapon);
    if (def.IdForType <= Constants::NUM_CHARACTERS)
        mHero->playAnimation(PlayerAnimationType::GUESS_WIN);
}

void CmpShopCharacter::showCharacter(const ShopItem& item) {
    const DefDataManager& data = *Globals::GameData;
    // Two lookups, as the shop item's id names a premium item, whose `IdForType` in turn names the
    // character.
    mHero->setCharacterDef(data.getCharacterDef(data.getPremiumItemDef(item.defId()).IdForType));
}

} // namespace runevale
