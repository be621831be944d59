/*
 * Keeps an armature ready for each character and shows one of them at a time.
 */
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"

#include "Globals.h"
#include "engine/skeleton/Armature.h"
#include "framework/DefDataManager.h"
#include "game/data/DataEquippedPremiumItems.h"
#include "game/defs/DefCharacter.h"

namespace runevale {

namespace {

constexpr double OUT_OF_SIGHT_Y = -200;

} // namespace

MortlinShopkeeperRig::MortlinShopkeeperRig(bool faceLeft) {
    for (const auto& [id, character] : Globals::GameData->getCharacterDefs()) {
        mArmatures[id] = buildArmature(character);
    }
    // The armatures must all be built by now, since setCharacterDef looks them up in the map.
    setCharacterDef(Globals::GameData->getCharacterDef(equippedItems().EquippedCharacter));
    setScaleX(faceLeft ? -1 : 1);
    setPosition(-armature()->width(), OUT_OF_SIGHT_Y);
}

void MortlinShopkeeperRig::setCharacterDef(const DefCharacter& character) {
    // Throws for an id that has no armature.
    Armature* next = mArmatures.at(character.DefId);
    // Returning here also leaves a running animation undisturbed.
    if (next == armature())
        return;
    showArmature(next);
    playAnimation(PlayerAnimationType::IDLE);
}

std::string_view MortlinShopkeeperRig::animationAfter(std::string_view completed) const {
    // A win ends in idling here; what follows other animations is left to HeroFigure.
    return completed == PlayerAnimationType::WIN ? PlayerAnimationType::IDLE : HeroFigure::animationAfter(completed);
}

void MortlinShopkeeperRig::onDispose() {
    // Covers the characters not on show too.
    for (auto& [id, armature] : mArmatures)
        armature->dispose();
    mArmatures.clear();
}

} // namespace runevale
