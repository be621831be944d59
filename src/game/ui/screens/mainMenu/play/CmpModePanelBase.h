#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// One page of the mode-select screen: a picture with a title, and either PLAY or a lock.
class CmpModePanelBase : public Control {
public:
    static constexpr int PAGE_WIDTH = 350;
    static constexpr int PANEL_GRAPHICAL_WIDTH = 300;
    static constexpr int PANEL_GRAPHICAL_HEIGHT = 200;

protected:
    static constexpr int GAP = 5;
    static constexpr int PANEL_LEFT = (PAGE_WIDTH - PANEL_GRAPHICAL_WIDTH) / 2;
    static constexpr int PANEL_RIGHT = PANEL_LEFT + PANEL_GRAPHICAL_WIDTH;

    CmpModePanelBase(Callback<void(Event&)> onClickCB, std::string_view previewName, bool isUnlocked,
                     std::string_view titleText);

    void setUnlocked(bool unlocked);
    /// Where the page's own texts begin.
    double belowPreview() const;
    /// Centres a control with its bottom that far above the page's.
    void placeAtBottom(DisplayObject& control, int margin) const;

    Ref<Label> mTitle;
    Ref<Button> mPlayButton;
    Ref<Image> mLock;

private:
    Ref<Image> mPreview;
};

} // namespace runevale
