/*
 * Runs the tabs whose items are equipped and not just bought, with the hero as their model. The
 * premium type given to the constructor picks both the icons listed and the new flag cleared. When
 * the details panel equips something, onEquippedCB lets the hero react and then selects the item's
 * icon. Subclasses change the icon, the opening pose or the reaction by overriding the matching
 * method.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopPremiumBase.h"

#include "Globals.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconPremium.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItemPremium.h"

namespace runevale {

// The hero must not be null, as poseHero and reactToEquip use it unchecked.
CmpShopPremiumBase::CmpShopPremiumBase(const char* premiumItemType, ShopkeeperTutorialType tutorialType,
                                       PurchaseCallback onPurchaseCB, MortlinShopkeeperRig* hero, bool offersFreeGems)
    : CmpShopBase({.ShopkeeperTextureName = "shopkeeper_upgrades",
                   .TutorialType = tutorialType,
                   .PremiumItemType = premiumItemType,
                   .OffersFreeGems = offersFreeGems},
                  std::move(onPurchaseCB)),
      mHero(hero) {}

void CmpShopPremiumBase::onShopOpened() {
    CmpShopBase::onShopOpened();
    poseHero();
}

void CmpShopPremiumBase::addIcons() {
    const auto isOfThisTab = [this](const DefPremiumItem& def) { return def.PremiumItemType == premiumItemType(); };
    for (const DefPremiumItem* def :
         listDefs(Globals::GameData->getPremiumItemDefs(), &DefPremiumItem::IdForType, isOfThisTab))
        addIcon(createIcon(*def));
}

void CmpShopPremiumBase::clearNewFlags() {
    // The type limits this to the tab's own flag, so other premium tabs keep theirs.
    Globals::PlayerData->setNewFlagPremiumItems(false, premiumItemType());
}

Ref<CmpStoreItemIconBase> CmpShopPremiumBase::createIcon(const DefPremiumItem& def) const {
    return make<CmpStoreItemIconPremium>(make<ShopItemPremium>(def));
}

void CmpShopPremiumBase::poseHero() {
    showEquippedCharacter(PlayerAnimationType::GUESS_IDLE);
}

void CmpShopPremiumBase::reactToEquip(const DefPremiumItem&) {
    mHero->playAnimation(PlayerAnimationType::GUESS_CORRECT);
}

void CmpShopPremiumBase::showEquippedCharacter(std::string_view animation) {
    // The character goes first because a change of character starts the idle animation, which
    // would replace one started earlier.
    mHero->setCharacterDef(Globals::GameData->getEquippedCharacterDef());
    mHero->playAnimation(animation);
}

void CmpShopPremiumBase::onEquippedCB(const DefPremiumItem& def) {
    reactToEquip(def);
    selectIcon(def.DefId);
}

} // namespace runevale
