#pragma once

#include "game/ui/widgets/CmpMenuButton.h"

namespace runevale {

class CmpPlatedLabel;

/// A button of the header row, with two badges: NEW, and a sparkling mark for when something can be bought.
class CmpNavigationButton : public Control {
public:
    static constexpr int BUTTON_WIDTH = 62;
    static constexpr int BUTTON_HEIGHT = 36;

    CmpNavigationButton(std::string_view text, CmpMenuButton::ClickCallback onClickCB, bool isNew = false,
                        bool canAfford = false, double labelScale = 0.65);

    void showNewLabel(bool show);
    void showCanAffordImage(bool show);
    /// Holds the mark's animation.
    void setPaused(bool paused);

protected:
    void draw() override;

private:
    Ref<MultiAnimationClip> mCanAffordMark;
    Ref<CmpPlatedLabel> mNewLabel;
};

} // namespace runevale
