#pragma once

#include "Common.h"
#include "game/location/HeroFigure.h"

#include <map>

namespace runevale {

/// The hero outside battle: in the shop, on the character sheet and in the best-word picture. It starts with the
/// equipped character, out of sight until its owner places it, and its owner advances the world clock.
class MortlinShopkeeperRig : public HeroFigure {
public:
    explicit MortlinShopkeeperRig(bool faceLeft = true);

    /// Shows that character, idle and with the equipped weapon. Nothing changes if it is shown already.
    void setCharacterDef(const DefCharacter& character);

protected:
    std::string_view animationAfter(std::string_view completed) const override;
    void onDispose() override;

private:
    /// By character id, all built at once so that a switch is instant.
    std::map<int, Ref<Armature>> mArmatures;
};

} // namespace runevale
