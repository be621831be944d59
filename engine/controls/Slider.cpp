/*
 * Turns touches on a thumb or its track into a value within a range. `beginTouch` chooses between
 * a grip, where the thumb follows the finger, and paging, which a tween repeats until `endTouch`.
 * Both go through `setValue`, which rounds, clamps and announces the value, and `draw` then places
 * the parts by it. `valueAt` is the inverse of the placement in `draw`, so the two must change
 * together.
 */
#include "engine/controls/Slider.h"

#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The longer first wait lets a short press move by a single page.
constexpr double FIRST_REPEAT_SECONDS = 0.25;
constexpr double REPEAT_SECONDS = 0.05;

} // namespace

Slider::Slider(Range range, std::string_view styleName, std::string_view thumbStyleName)
    : mRange(range), mValue(range.minimum) {
    const SliderStyle& style = ControlTheme::current().sliderStyle(styleName);
    mDefaultWidth = style.width;
    mTrack = style.track.createImage();
    mFill = style.fill.createImage();
    addChild(mTrack);
    addChild(mFill);
    mThumb = add<Button>(thumbStyleName.empty() ? style.thumbStyleName : thumbStyleName);
    addEventListener(TouchEvent::TOUCH, {this, &Slider::touchCB});
    // Without this, a touch cut off by leaving the stage would keep `mTouchId` set, and later
    // touches could not begin.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &Slider::endTouch});
}

void Slider::setValue(double value) {
    // Steps count from zero, not from the minimum: with a step of 0.25, 0.6 becomes 0.5. Clamping
    // comes afterwards, so a maximum of 0.9 can still be reached.
    if (mRange.step > 0) {
        // Dividing by the steps to a unit gives the closest double to each hundredth, which multiplying does not.
        value = std::round(value / mRange.step) / (1 / mRange.step);
    }
    value = std::clamp(value, mRange.minimum, mRange.maximum);
    // NaN differs from every value and passes through the clamp, so it needs its own test.
    if (value != mValue && !std::isnan(value)) {
        mValue = value;
        invalidate();
        dispatchEventWith(Event::CHANGE);
    }
}

void Slider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    mThumb->setEnabled(enabled);
    if (!enabled) {
        endTouch();
    }
}

DisplayObject* Slider::hitTest(Point local) {
    if (mThumb->bounds().contains(local)) {
        return mThumb;
    }
    return localBounds().contains(local) ? this : nullptr;
}

void Slider::draw() {
    const double span = mRange.maximum - mRange.minimum;
    // With a width of 220 and a thumb of 20, travel is 200; 0.25 in a range of 0 to 1 puts the
    // thumb at 50 and ends the fill at 60, under its middle.
    const double thumbX = span > 0 ? travel() * (mValue - mRange.minimum) / span : 0;
    mThumb->setPosition(thumbX, (ownHeight() - mThumb->height()) / 2);
    mTrack->setWidth(ownWidth());
    mTrack->setY((ownHeight() - mTrack->height()) / 2);
    mFill->setWidth(thumbX + mThumb->width() / 2);
    mFill->setY(mTrack->y());
    mFill->setVisible(isEnabled());
}

Size Slider::measure() const {
    return {mDefaultWidth, mThumb->height()};
}

void Slider::touchCB(TouchEvent& event) {
    for (const Touch& touch : event.touches) {
        if (!mTouchId && touch.phase == TouchPhase::Began && touch.isTouching(this) && isEnabled()) {
            beginTouch(touch);
        } else if (mTouchId == touch.id && touch.phase == TouchPhase::Moved) {
            // Kept while paging too, as the next repeat reads it.
            mFingerX = touch.getLocation(this).x;
            if (mGrip) {
                setValue(valueAt(mFingerX - *mGrip));
            }
        } else if (mTouchId == touch.id && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)) {
            endTouch();
        }
    }
}

void Slider::beginTouch(const Touch& touch) {
    mTouchId = touch.id;
    mFingerX = touch.getLocation(this).x;
    if (touch.isTouching(mThumb)) {
        // Keeps the thumb from jumping to centre itself under the finger.
        mGrip = mFingerX - mThumb->bounds().center().x;
        mThumb->holdDown(true);
    } else {
        pageTowardsFinger(FIRST_REPEAT_SECONDS);
    }
}

void Slider::endTouch() {
    mTouchId.reset();
    mGrip.reset();
    mThumb->holdDown(false);
    mPaging.cancelOwned();
}

void Slider::pageTowardsFinger(double secondsToRepeat) {
    // Scheduled before the value changes: a `CHANGE` listener that disables the slider then
    // cancels this repeat too.
    juggler().tween(mPaging, secondsToRepeat).onComplete({this, [this] { pageTowardsFinger(REPEAT_SECONDS); }});
    // The last page is cut short at the finger: from 0.5 towards 0.56 with a page of 0.1, it moves
    // 0.06.
    setValue(mValue + std::clamp(valueAt(mFingerX) - mValue, -mRange.page, mRange.page));
}

double Slider::travel() const {
    // At least 1, so that `valueAt` never divides by zero.
    return std::max(ownWidth() - mThumb->width(), 1.0);
}

double Slider::valueAt(double x) const {
    return mRange.minimum + (mRange.maximum - mRange.minimum) * (x - mThumb->width() / 2) / travel();
}

} // namespace engine
