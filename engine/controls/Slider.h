#pragma once

#include "engine/controls/Button.h"

namespace engine {

/// A thumb that is dragged along a horizontal track. Every change of the value, by hand or by a call, sends
/// `Event::CHANGE`, so set the start value before listening.
class Slider : public Control {
public:
    struct Range {
        double minimum = 0;
        double maximum = 1;
        /// Values snap to multiples of it; 0 for none.
        double step = 0;
        /// How far a press on the track moves the value towards the finger, again and again while it is held.
        double page = 0.1;
    };

    /// An empty `thumbStyleName` means the thumb of the slider's style.
    explicit Slider(Range range, std::string_view styleName = {}, std::string_view thumbStyleName = {});

    double value() const { return mValue; }
    void setValue(double value);
    Button& thumb() const { return *mThumb; }

    void setEnabled(bool enabled) override;
    DisplayObject* hitTest(Point local) override;

protected:
    void draw() override;
    Size measure() const override;

private:
    void touchCB(TouchEvent& event);
    void beginTouch(const Touch& touch);
    void endTouch();
    void pageTowardsFinger(double secondsToRepeat);
    double travel() const;
    double valueAt(double x) const;

    Range mRange;
    double mValue;
    double mDefaultWidth;
    Ref<NineSliceImage> mTrack;
    Ref<NineSliceImage> mFill;
    Ref<Button> mThumb;
    std::optional<int> mTouchId;
    /// From the thumb's middle to the finger, while the thumb is dragged.
    std::optional<double> mGrip;
    double mFingerX = 0;
    Owner mPaging;
};

} // namespace engine
