#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class CmpBattleButtonConsumable;
class CmpPlayerHud;
class StatusEffectManager;

/// Everything that a battle shows over the board and the location.
class CmpGameHud : public Sprite {
public:
    CmpPlayerHud* playerHud() const;
    StatusEffectManager* statusEffectMgr() const;
    /// Both are null when the battle allows no potions.
    CmpBattleButtonConsumable* healthPotionButton() const;
    CmpBattleButtonConsumable* purifyPotionButton() const;

    void updateConsumableButtons();
    void showPlayerHpModified(double hpDelta);
    void showPlayerGemsModified(int gems);
    void setChallengeDescriptionTextRed();
    void updateChallengeProgress();
};

} // namespace runevale
