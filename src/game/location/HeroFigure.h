#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "game/location/PlayerAnimationType.h"

namespace runevale {

class DefCharacter;
struct DataEquippedPremiumItems;

/// What the hero in battle and the hero in the shop share: a character's armature on the world clock, the weapon in
/// its hand, and the rules by which one animation follows another.
class HeroFigure : public Sprite {
public:
    /// The name under which the skeleton factory holds the heroes' atlas.
    static constexpr const char* ATLAS_NAME = "skelrig";

    /// Plays one of `PlayerAnimationType` from its start, unless it is playing already or makes no sense just now.
    void playAnimation(std::string_view animName);
    /// The animation last started, running or finished.
    const std::string& animationName() const;

    /// `weaponId` is the weapon's `IdForType`.
    void changeWeapon(int weaponId);

    Armature* armature() const { return mArmature; }

protected:
    static const DataEquippedPremiumItems& equippedItems();
    static Ref<Armature> buildArmature(const DefCharacter& character);

    /// Puts `armature` in the place of the one shown so far, which stays frozen as it stands.
    void showArmature(Armature* armature);

    /// What to play when `completed` has ended; empty to hold its last pose.
    virtual std::string_view animationAfter(std::string_view completed) const;

    /// What plays when "idle" is asked for.
    std::string_view mIdleAnimationName = PlayerAnimationType::IDLE;

private:
    void animationCompleteCB(const std::string& completed);

    Ref<Armature> mArmature;
};

} // namespace runevale
