#pragma once

#include "framework/ui/popups/PopupBase.h"

namespace runevale {

class CmpPlatedLabel;

/// A popup that is read and then answered by a touch anywhere, or by a key. A subclass builds its content, sets its
/// size, calls this class's `initialize` and listens for `CLICK_SHIELD_TOUCHED`.
class PopupClickToContinueBase : public PopupBase {
public:
    static constexpr EventType<> CLICK_SHIELD_TOUCHED{"ClickShieldTouched"};

    explicit PopupClickToContinueBase(std::shared_ptr<PopupDataBase> popupData, bool showContinueLabel = true,
                                      double delayBeforeClicksCount = 0);

    /// Shows or hides the shield with its label. Touches and keys count only while they show.
    void showClickShield(bool show);

protected:
    /// The gap between the popup and what stands under it.
    static constexpr int FOOTER_GAP = 10;

    void initialize() override;
    void draw() override;

    void addChildBelowClickShield(DisplayObject* child);
    /// Sends `CLICK_SHIELD_TOUCHED`, if input counts just now.
    void requestContinue();
    /// The usual answer to that event.
    void dismiss();

private:
    void addContinueLabel();
    void clickShieldTouchCB(TouchEvent& event);
    void keyDownCB(KeyboardEvent& event);

    bool mShowContinueLabel;
    double mDelayBeforeClicksCount;
    Ref<Quad> mClickShield;
    Ref<CmpPlatedLabel> mContinueLabel;
};

} // namespace runevale
