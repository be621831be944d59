#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefPremiumItem;
class MortlinShopkeeperRig;
class Player;
class ProgressBarHorizontal;

/// The character sheet: one character as it would fight with the slot's upgrades, books and weapon. Whoever is below
/// it advances the skeleton clock.
class DialogCharacterDetails : public Control {
public:
    explicit DialogCharacterDetails(const DefPremiumItem& premiumItemDef, bool allowSwitchCharacters = true,
                                    Callback<> onClosedCB = {});

protected:
    void initialize() override;

private:
    void addStatsPanel();
    void addBookBoxes();
    void addSwitchButton(int step);
    void showCharacter();
    void showHitPoints(const Player& hero);
    void switchCharacter(int step);
    void closeClickedCB();

    const DefPremiumItem* mPremiumItemDef;
    bool mAllowSwitchCharacters;
    Callback<> mOnClosedCB;
    Ref<Label> mNameLabel;
    Ref<Label> mStatNames;
    Ref<Label> mStatValues;
    Ref<Image> mHpIcon;
    Ref<ProgressBarHorizontal> mHpBar;
    Ref<MortlinShopkeeperRig> mHero;
};

} // namespace runevale
