#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// The header's read-out of the gems that the slot in play holds. It widens with the number.
class CmpBuyGemsButton : public Control {
public:
    static constexpr int BUTTON_HEIGHT = 36;
    static constexpr int MIN_WIDTH = 90;
    static constexpr int SIDE_GAP = 4;

    CmpBuyGemsButton();

    void updateCurrencyLabel();
    /// Counts to the present gems from what they were before a change of `gemsDelta`.
    void updateGems(int gemsDelta);

protected:
    void draw() override;

private:
    void showCount(double gems);

    Ref<NineSliceImage> mFrame;
    Ref<Image> mIcon;
    Ref<Label> mLabel;
};

} // namespace runevale
