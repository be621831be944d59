#pragma once

#include "game/ui/popups/PopupClickToContinueBase.h"
#include "game/ui/popups/PopupDataShowTextInfo.h"

namespace runevale {

/// A message in a window. One that is too long scrolls, by the wheel, a drag, and the arrow and page keys.
class PopupShowTextInfo : public PopupClickToContinueBase {
public:
    static constexpr int SIDE_GAP = 25;
    static constexpr int MAX_HEIGHT_WITHOUT_SCROLLING = 182;

    explicit PopupShowTextInfo(const std::shared_ptr<PopupDataShowTextInfo>& popupData);

    /// Scrolls the text for an arrow or page key; false for another key, where the text fits, or in an edition that
    /// takes no keys. A message that keeps every key from the game is handed them here.
    bool scrollByKey(int keyCode);

protected:
    void initialize() override;

private:
    void makeScrollable(Label& message, double viewHeight);
    void scrollerTouchCB(TouchEvent& event);
    void keyDownCB(KeyboardEvent& event);
    void addQuitButton(double y);

    /// Tells a drag of the text from a tap on it, which continues like a tap anywhere else.
    bool mTextWasDragged = false;
    Ref<ScrollContainer> mScroller;
};

} // namespace runevale
