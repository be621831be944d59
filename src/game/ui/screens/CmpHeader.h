#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class CmpBuyGemsButton;

/// The strip across the top of a screen, with its back button, title and gem counter. A screen may add to it.
class CmpHeader : public Control {
public:
    static constexpr int BUTTON_VERTICAL_OFFSET = 2;
    static constexpr int BUTTON_EDGE_GAP = 5;

    /// An empty `titleTextureName` means no title. `onBackCB` is called once at most.
    CmpHeader(int headerHeight, bool showCurrency, std::string_view titleTextureName, Callback<> onBackCB);

    void updateCurrencyLabel();
    void updateGems(int gemsDelta);
    void hideBackButton();

    Button* backButton() const { return mBackButton; }
    /// Null in a header without a gem counter.
    CmpBuyGemsButton* buyGemsButton() const { return mBuyGemsButton; }
    /// The y at which something of that height stands in line with the header's own controls.
    int rowY(double height) const;

protected:
    void draw() override;

private:
    void addStrip();
    void backClickedCB();

    Callback<> mOnBackCB;
    Ref<Button> mBackButton;
    Ref<Image> mTitle;
    Ref<CmpBuyGemsButton> mBuyGemsButton;
};

} // namespace runevale
