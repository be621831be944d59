#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <vector>

namespace runevale {

class CmpMerchantItemDetails;
class CmpMerchantItemIcon;
class DefMerchantItem;

/// The merchant's wares: a row of items with their prices and, below it, the selected one with its buy button. The
/// close button stands beside the row, outside the panel's own size.
class CmpMerchant : public Control {
public:
    static constexpr double PANEL_HEIGHT = 60;
    static constexpr double DETAILS_PANEL_HEIGHT = 50;

    explicit CmpMerchant(Callback<> onClosedCB) : mOnClosedCB(std::move(onClosedCB)) {}

    void onKeyPressedCB(KeyboardEvent& event);

private:
    void initialize() override;
    void addIcons(double rowWidth);
    void addHighlight();
    void addCloseButton(double rowWidth);

    void select(int index);
    void pick(int index);
    void itemPurchasedCB(const DefMerchantItem& item);

    Callback<> mOnClosedCB;
    std::vector<Ref<CmpMerchantItemIcon>> mIcons;
    int mSelectedIndex = 0;
    Ref<CmpMerchantItemDetails> mDetails;
    Ref<MultiAnimationClip> mHighlight;
    Ref<Button> mCloseButton;
};

} // namespace runevale
