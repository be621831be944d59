/*
 * Scrolls by shifting its own coordinate system, while the children keep the places that the
 * layout gave them. Drags, wheel steps, keys and calls all end in `moveTo`, either directly or
 * through a glide, which is a tween towards `mGlideTarget`. `arrangeContent` sets the range that
 * positions are clamped to, so the children must be validated before it runs. `mDrag` holds the
 * one finger being followed, and `mScrolling` pairs the start and complete events across drags and
 * the glides that follow them.
 */
#include "engine/controls/ScrollContainer.h"

#include "engine/controls/ControlTheme.h"
#include "engine/controls/LayoutOrder.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/Tween.h"
#include "engine/runtime/KeyCode.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a finger may stray before its tap becomes a drag.
constexpr double DRAG_THRESHOLD = 6;
constexpr double THROW_SECONDS = 0.9;
/// `Ease::Out` starts at this multiple of its mean speed, so a throw leaves the finger without a jolt.
constexpr double EASE_OUT_START_SPEED = 3;
constexpr double MIN_THROW_SPEED = 60;
constexpr double PAGE_FLICK_SPEED = 200;
/// A finger that rested this long before it lifted throws nothing.
constexpr double REST_SECONDS = 0.1;
/// The weight of the newest movement in the finger's speed.
constexpr double SPEED_SMOOTHING = 0.6;
constexpr double WHEEL_SECONDS = 0.2;
/// A touch on content that has further than this to glide catches it; nearer the end it is an ordinary tap.
constexpr double CATCH_DISTANCE = 12;

constexpr double BAR_MARGIN = 3;
constexpr double BAR_GRIP_WIDTH = 12;
constexpr double MIN_THUMB_LENGTH = 20;

} // namespace

ScrollContainer::ScrollContainer(Axis axis) : mAxis(axis) {
    addEventListener(TouchEvent::TOUCH, {this, &ScrollContainer::touchCB});
    addEventListener(WheelEvent::WHEEL, {this, &ScrollContainer::wheelCB});
    addEventListener(Event::ADDED_TO_STAGE, {this, &ScrollContainer::addedToStageCB});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &ScrollContainer::removedFromStageCB});
}

void ScrollContainer::setLayout(const Layout& layout) {
    mLayout = layout;
    invalidate();
}

void ScrollContainer::setClipContent(bool clip) {
    mClipContent = clip;
    updateClip();
}

void ScrollContainer::setShowScrollBar(bool show) {
    mScrollThumb = show && mAxis == Axis::Vertical ? ControlTheme::current().scrollThumb.createImage() : nullptr;
}

double ScrollContainer::scrollPosition() const {
    // Rounding can pass the end, so the limit comes after it: at a position and maximum of 10.6,
    // 11 is brought back to 10.6.
    return mSnapToPixels ? std::min(std::round(mPosition), mMaxPosition) : mPosition;
}

double ScrollContainer::maxScrollPosition() {
    // The layout is brought up to date first, so that content added just before the call already
    // counts in the range.
    validate();
    validateChildren();
    arrangeContent();
    return mMaxPosition;
}

void ScrollContainer::scrollTo(double position, double seconds) {
    const double target = std::clamp(position, 0.0, maxScrollPosition());
    // The call takes over from the finger: with the drag forgotten, later moves of that touch are
    // ignored.
    mDrag.reset();
    glideTo(target, seconds);
}

void ScrollContainer::stopScrolling() {
    mDrag.reset();
    stopGlide();
    setScrolling(false);
}

// True means the key was used, even if the content already stands at that end. Where pages snap,
// `glideBy` ignores the step lengths and turns one page.
bool ScrollContainer::scrollByKey(int keyCode) {
    if (mDrag || !isEnabled() || maxScrollPosition() <= 0)
        return false;
    const double arrowStep = mArrowStep.value_or(mWheelStep);
    switch (keyCode) {
    case KeyCode::UP: glideBy(-1, arrowStep); return true;
    case KeyCode::DOWN: glideBy(1, arrowStep); return true;
    case KeyCode::PAGE_UP: glideBy(-1, viewLength()); return true;
    case KeyCode::PAGE_DOWN: glideBy(1, viewLength()); return true;
    default: return false;
    }
}

int ScrollContainer::pageIndex() const {
    // Counts from where a glide is heading, so a second key press during a page turn goes one page
    // further. With a view of 300, gliding from 0 to 300 and now at 40, the index is already 1.
    return viewLength() > 0 ? static_cast<int>(std::lround(mGlideTarget.value_or(mPosition) / viewLength())) : 0;
}

void ScrollContainer::scrollToPage(int index, double seconds) {
    // A page indicator echoes the page that the player is dragging into view, which must not end his drag.
    const bool isUnderWay = mScrolling && index == pageIndex();
    if (!isUnderWay) {
        scrollTo(index * viewLength(), seconds);
    }
}

Matrix ScrollContainer::localMatrix() const {
    const Rect view = viewport();
    // This shift is what scrolls the content; anything given in local coordinates, such as the
    // viewport, therefore has to include the scroll offset.
    return Control::localMatrix() * Matrix{.tx = -view.x, .ty = -view.y};
}

Rect ScrollContainer::transformedBounds(const Matrix& matrix) const {
    return matrix.apply(viewport());
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    // The bar is drawn over the content, so it is tested before the children.
    if (isOnScrollBar(local)) {
        return this;
    }
    if (DisplayObject* hit = Control::hitTest(local)) {
        return hit;
    }
    // Empty space within the view answers too, so a drag can begin between children.
    return viewport().contains(local) ? this : nullptr;
}

void ScrollContainer::paint(Painter& painter, const Matrix& matrix, double alpha) {
    Control::paint(painter, matrix, alpha);
    if (showsScrollBar()) {
        const Rect area = scrollThumbArea();
        // The layout does not place the thumb. It is put in position and drawn here, after the
        // content, so that it lies on top.
        mScrollThumb->setPosition(area.x, area.y);
        mScrollThumb->setHeight(area.height);
        mScrollThumb->paint(painter, matrix * mScrollThumb->localMatrix(), alpha);
    }
}

void ScrollContainer::draw() {
    // A child's size may change when it is validated, so this must come before arranging.
    validateChildren();
    arrangeContent();
}

void ScrollContainer::addedToStageCB() {
    stage().layoutDue.add({this, &ScrollContainer::arrangeContent}, LayoutOrder::SCROLL_CONTENT);
}

void ScrollContainer::removedFromStageCB() {
    stage().layoutDue.removeOwnedBy(*this);
    // Ends a glide or drag under way, so that listeners still get the complete event when the
    // container leaves the stage.
    stopScrolling();
}

void ScrollContainer::touchCB(TouchEvent& event) {
    for (const Touch& touch : event.touches) {
        if (!touch.isTouching(this)) {
            continue;
        }
        const bool isDragging = mDrag && mDrag->touchId == touch.id;
        // While one finger drags, others are ignored; the same touch id beginning again restarts
        // its drag.
        if (touch.phase == TouchPhase::Began && (!mDrag || isDragging)) {
            beginDrag(touch);
        } else if (isDragging && touch.phase == TouchPhase::Moved) {
            continueDrag(touch);
        } else if (isDragging && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)) {
            endDrag(touch);
        }
    }
}

void ScrollContainer::wheelCB(WheelEvent& event) {
    // With nothing to scroll the event is left to go on, so a scroll container around this one can
    // use it.
    if (mDrag || !isEnabled() || mMaxPosition <= 0 || event.steps == 0) {
        return;
    }
    event.stopPropagation();
    glideBy(-event.steps, mWheelStep);
}

void ScrollContainer::beginDrag(const Touch& touch) {
    if (!isEnabled() || mMaxPosition <= 0) {
        return;
    }
    Drag drag{.touchId = touch.id, .startFinger = fingerPosition(touch), .lastTime = touch.timestamp};
    drag.isMoving = mGlideTarget && std::abs(*mGlideTarget - mPosition) > CATCH_DISTANCE;
    const Point local = touch.getLocation(this);
    if (isOnScrollBar(local)) {
        const Rect thumb = scrollThumbArea();
        drag.isMoving = true;
        // Converts thumb travel to content travel. With a view of 206 and a range of 824 the track
        // is 200 and the thumb 40, so each unit of finger movement scrolls 824 / 160 = 5.15. The
        // lower bound of 1 avoids dividing by zero when the thumb fills the track.
        drag.gearing = mMaxPosition / std::max(viewLength() - 2 * BAR_MARGIN - thumb.height, 1.0);
        if (local.y < thumb.y || local.y > thumb.bottom()) {
            // A press beside the thumb brings the thumb's middle under the finger, as far as the
            // range allows.
            moveTo(mPosition + (local.y - thumb.center().y) * drag.gearing);
        }
    }
    // Read after the jump above, so the drag goes on from the new position.
    drag.startPosition = drag.lastPosition = mPosition;
    mDrag = drag;
    if (drag.isMoving) {
        stopGlide();
    }
    // The tap that follows a glide's last crawl must not be taken for one made while scrolling.
    setScrolling(drag.isMoving);
}

void ScrollContainer::continueDrag(const Touch& touch) {
    const double way = fingerPosition(touch) - mDrag->startFinger;
    if (!mDrag->isMoving) {
        if (std::abs(way) < DRAG_THRESHOLD) {
            return;
        }
        stopGlide();
        mDrag->isMoving = true;
    }
    // Measured from the start of the drag and not clamped here, so a finger that went past the end
    // must come back the same distance before the content moves again.
    const double position = mDrag->startPosition + way * mDrag->gearing;
    // Events with an equal timestamp would divide by zero. Their movement is not lost, since
    // `lastPosition` stays and the next later event includes it.
    if (const double seconds = touch.timestamp - mDrag->lastTime; seconds > 0) {
        // A speed of 100 followed by a movement at 200 gives 160.
        mDrag->velocity = std::lerp(mDrag->velocity, (position - mDrag->lastPosition) / seconds, SPEED_SMOOTHING);
        mDrag->lastPosition = position;
        mDrag->lastTime = touch.timestamp;
    }
    setScrolling(true);
    moveTo(position);
}

void ScrollContainer::endDrag(const Touch& touch) {
    // The drag is cleared before the throw, so listeners called from there find it finished. If it
    // never began to move, a glide close to its end simply runs on.
    const Drag drag = *std::exchange(mDrag, std::nullopt);
    if (drag.isMoving) {
        // The bar's gearing is positive, so letting go of the bar never throws the content.
        const bool isThrown =
            touch.phase == TouchPhase::Ended && drag.gearing < 0 && touch.timestamp - drag.lastTime < REST_SECONDS;
        // A speed of 0 is still passed on, because the content may have to settle on a page and
        // the scrolling has to be ended.
        throwContent(isThrown ? drag.velocity : 0);
    }
}

void ScrollContainer::throwContent(double velocity) {
    if (mSnapToPages && viewLength() > 0) {
        const double pages = mPosition / viewLength();
        const double flickedTo = velocity > 0 ? std::ceil(pages) : std::floor(pages);
        // A flick goes to the next page in its direction, a slower release to the nearest. At 390
        // in a view of 300, 1.3 pages, a speed of 250 leads to page 2 and a speed of 100 to page
        // 1.
        const double page = std::abs(velocity) > PAGE_FLICK_SPEED ? flickedTo : std::round(pages);
        // The last page may be shorter than the view, so its start is limited to the maximum.
        glideTo(std::min(page * viewLength(), mMaxPosition), PAGE_THROW_SECONDS);
    } else if (std::abs(velocity) > MIN_THROW_SPEED) {
        const double target =
            std::clamp(mPosition + velocity * THROW_SECONDS / EASE_OUT_START_SPEED, 0.0, mMaxPosition);
        // The time shrinks with the distance, so the starting speed stays the finger's. A speed of
        // 600 covers 180 in 0.9 seconds; with just 60 left it takes 0.3. Already at the end, the
        // time is 0 and `glideTo` finishes at once.
        glideTo(target, (target - mPosition) * EASE_OUT_START_SPEED / velocity);
    } else {
        setScrolling(false);
    }
}

void ScrollContainer::glideBy(double steps, double step) {
    if (mSnapToPages) {
        scrollToPage(pageIndex() + (steps < 0 ? -1 : 1), PAGE_THROW_SECONDS);
    } else {
        // Adds to the target of a running glide, so quick wheel steps add up: at 40 on the way to
        // 100, one more step of 100 leads to 200.
        scrollTo(mGlideTarget.value_or(mPosition) + steps * step, WHEEL_SECONDS);
    }
}

void ScrollContainer::glideTo(double position, double seconds) {
    stopGlide();
    // No tween is started for a jump or for a target already reached, so the scrolling is ended
    // here in place of `glideEndedCB`.
    if (seconds <= 0 || position == mPosition) {
        moveTo(position);
        setScrolling(false);
        return;
    }
    mGlideTarget = position;
    juggler()
        .tween(mGlideOwner, seconds)
        .value(mPosition, position, {this, &ScrollContainer::moveTo})
        .ease(Ease::Out)
        .onComplete({this, &ScrollContainer::glideEndedCB});
    setScrolling(true);
}

void ScrollContainer::glideEndedCB() {
    mGlideTarget.reset();
    setScrolling(false);
}

// Leaves `mScrolling` as it is, so replacing a glide or catching it with a finger sends no extra
// complete and start events. A caller that ends the scrolling must also call
// `setScrolling(false)`.
void ScrollContainer::stopGlide() {
    if (mGlideTarget) {
        mGlideTarget.reset();
        mGlideOwner.cancelOwned();
    }
}

void ScrollContainer::moveTo(double position) {
    position = std::clamp(position, 0.0, mMaxPosition);
    if (position != mPosition) {
        mPosition = position;
        // The clip is in local coordinates, which move with the scroll position, so it must be
        // renewed before listeners hear of the change.
        updateClip();
        dispatchEventWith(SCROLL);
    }
}

void ScrollContainer::setScrolling(bool scrolling) {
    if (mScrolling != scrolling) {
        // Stored before the event goes out, so listeners read the new state and a repeated call
        // sends nothing.
        mScrolling = scrolling;
        dispatchEventWith(scrolling ? SCROLL_START : SCROLL_COMPLETE);
    }
}

void ScrollContainer::validateChildren() {
    // Index and count are read afresh each turn, so the loop stays in range if validating one
    // child adds or removes others.
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* control = dynamic_cast<Control*>(getChildAt(i))) {
            control->validate();
        }
    }
}

void ScrollContainer::arrangeContent() {
    const Size content = mLayout.arrange(*this, ownWidth());
    mMaxPosition = std::max(along({content.width, content.height}) - viewLength(), 0.0);
    // Clamps again to the new range: at 500, content that shrinks to a maximum of 300 moves to 300
    // and sends the scroll event.
    moveTo(mPosition);
    // `moveTo` renews the clip just when the position changes, but the view's size may have
    // changed without that.
    updateClip();
}

void ScrollContainer::updateClip() {
    setClipRect(mClipContent ? std::optional(viewport()) : std::nullopt);
}

Rect ScrollContainer::viewport() const {
    const double offset = scrollPosition();
    return {mAxis == Axis::Horizontal ? offset : 0, mAxis == Axis::Vertical ? offset : 0, ownWidth(), ownHeight()};
}

double ScrollContainer::viewLength() const {
    return along({ownWidth(), ownHeight()});
}

double ScrollContainer::fingerPosition(const Touch& touch) const {
    // The touch's local coordinates shift as the content scrolls. Taking the scroll position away
    // gives the place within the view, so scrolling is not mistaken for finger movement.
    return along(touch.getLocation(this)) - scrollPosition();
}

Rect ScrollContainer::scrollThumbArea() const {
    const Rect view = viewport();
    const double track = view.height - 2 * BAR_MARGIN;
    const double length = std::max(track * view.height / (view.height + mMaxPosition), MIN_THUMB_LENGTH);
    // Divides by the maximum, so there must be something to scroll and a thumb image before this
    // is called. With a view of 206 and a range of 824, half way at 412 puts the top 3 + 160 / 2 =
    // 83 below the view's top.
    const double top = view.y + BAR_MARGIN + (track - length) * scrollPosition() / mMaxPosition;
    return {view.right() - BAR_MARGIN - mScrollThumb->width(), top, mScrollThumb->width(), length};
}

bool ScrollContainer::isOnScrollBar(Point local) const {
    // The strip runs the full height of the view, so presses above and below the thumb count as
    // well.
    return showsScrollBar() && viewport().contains(local) && local.x >= viewport().right() - BAR_GRIP_WIDTH;
}

} // namespace engine
