#pragma once

#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"

namespace runevale {

class DefPremiumItem;
class ProgressBarHorizontal;

/// The details of an item that play unlocks: EQUIP once it has, and until then the condition with a bar of the
/// progress toward it.
class ShopDetailsPremiumBase : public ShopDetailsBase {
public:
    using EquippedCallback = Callback<void(const DefPremiumItem&)>;

protected:
    /// `previewToken` labels a second button above EQUIP. Without one the derived panel lays out the column.
    ShopDetailsPremiumBase(ItemCallback purchasedCB, EquippedCallback equippedCB, std::string_view previewToken,
                           std::string_view equipSoundName);

    void initialize() override;
    void draw() override;
    virtual void onPreviewClickedCB() {}

    /// Not for the free-gems entry.
    const DefPremiumItem& def() const;

    Ref<Button> mPreviewButton;
    Ref<Button> mEquipButton;
    Ref<Label> mUnlockConditionLabel;
    Ref<ProgressBarHorizontal> mProgressBar;

    static constexpr int CONDITION_GAP = 2;

private:
    void showUnlockProgress();
    void placeUnderPreviewButton();
    void onEquipClickedCB();

    EquippedCallback mEquippedCB;
    std::string mPreviewToken;
    std::string mEquipSoundName;
};

} // namespace runevale
