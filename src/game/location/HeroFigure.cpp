/*
 * Shows a hero's armature and keeps its animations flowing into one another. showArmature swaps
 * the figure, listens for the end of its animations and puts the equipped weapon in its hand; when
 * one ends, animationCompleteCB asks animationAfter for the next and plays it by the same rules as
 * any other request. An armature must have been shown before the other methods are used, since
 * they work on it directly.
 */
#include "game/location/HeroFigure.h"

#include "Globals.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/WorldClock.h"
#include "framework/PlayerDataManager.h"
#include "game/data/GameSave.h"
#include "game/defs/DefCharacter.h"

#include <fmt/format.h>

namespace runevale {

using namespace PlayerAnimationType;

namespace {

struct AnimationLink {
    std::string_view completed;
    std::string_view next;
};

// An animation that is not listed here has no successor: when it ends, the figure holds its last
// pose.
constexpr AnimationLink ANIMATION_CHAIN[] = {
    {ATTACK, IDLE},
    {GET_HIT, IDLE},
    {GET_HIT_CRITICAL, IDLE},
    {RESURRECT, IDLE},
    {DODGE, IDLE},
    {ATTACK_CANCELLED, IDLE},
    {GUESS_LOSE, IDLE},
    {GUESS_WIN, IDLE},
    {RUN_STOP, IDLE},
    {ATTACK_READY, ATTACK_READY_IDLE},
    {GUESS_READY, GUESS_IDLE},
    {GUESS_WRONG, GUESS_IDLE},
    {GUESS_CORRECT, GUESS_IDLE},
};

// Cancelling makes sense only from the raised pose, and a hero who already holds that pose need
// not raise the weapon again. Otherwise anything may cut in except the animation that is already
// current.
bool mayInterrupt(std::string_view current, std::string_view requested) {
    if (requested == ATTACK_CANCELLED)
        return current == ATTACK_READY || current == ATTACK_READY_IDLE;
    if (requested == ATTACK_READY && current == ATTACK_READY_IDLE)
        return false;
    return requested != current;
}

} // namespace

void HeroFigure::playAnimation(std::string_view animName) {
    if (mayInterrupt(animationName(), animName)) {
        // Callers and the chain above can simply ask for IDLE; the figure's own idle is put in
        // here.
        mArmature->gotoAndPlay(animName == IDLE ? mIdleAnimationName : animName);
    }
}

const std::string& HeroFigure::animationName() const {
    return mArmature->animationName();
}

void HeroFigure::changeWeapon(int weaponId) {
    for (const std::string_view bone : {"blade", "shaft"}) {
        // Weapon 3 gives "Mortlin All-Parts-mortlin_blade_3" and the same with "shaft".
        const std::string picture = fmt::format("Mortlin All-Parts-mortlin_{}_{}", bone, weaponId);
        mArmature->setBonePicture(bone, Globals::SkeletonFactory->getPicture(picture, ATLAS_NAME));
    }
}

const DataEquippedPremiumItems& HeroFigure::equippedItems() {
    return Globals::PlayerData->ActiveGameSave->EquippedPremiumItems;
}

Ref<Armature> HeroFigure::buildArmature(const DefCharacter& character) {
    Ref<Armature> armature = Globals::SkeletonFactory->buildArmature(character.ArmatureName, ATLAS_NAME);
    armature->setTouchable(false);
    return armature;
}

void HeroFigure::showArmature(Armature* armature) {
    if (mArmature) {
        // Without this, an old armature that finished later would start animations on the new one.
        // Off the clock, it no longer advances.
        mArmature->completed.removeOwnedBy(*this);
        worldClock().remove(mArmature);
        removeChild(mArmature);
    }
    mArmature = armature;
    addChild(mArmature);
    worldClock().add(mArmature);
    mArmature->completed.add({this, &HeroFigure::animationCompleteCB});
    // The pictures belong to the armature's bones, so a new armature needs the weapon set again.
    changeWeapon(equippedItems().EquippedCharacterWeapon);
}

std::string_view HeroFigure::animationAfter(std::string_view completed) const {
    for (const AnimationLink& link : ANIMATION_CHAIN) {
        if (link.completed == completed)
            return link.next;
    }
    return {};
}

void HeroFigure::animationCompleteCB(const std::string& completed) {
    // The finished animation still counts as the current one, so its successor has a different
    // name and gets past mayInterrupt.
    const std::string_view next = animationAfter(completed);
    if (!next.empty())
        playAnimation(next);
}

} // namespace runevale
