/*
 * Follows one touch by its id from its beginning to its end, and ignores other fingers meanwhile.
 * Each event goes through `follow`, which updates the state and reports a tap in the one call that
 * completes it. The owner calls `reset` when the press must end for other reasons.
 */
#include "engine/controls/PressTracker.h"

#include "engine/controls/ScrollContainer.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double LONG_PRESS_SECONDS = 0.5;

bool isHitAt(const DisplayObject& object, Point stagePoint) {
    // The stage gives the object that is hit in front, so an overlay makes this false, while a hit
    // on a descendant of the object counts.
    const DisplayObject* hit = object.isOnStage() ? stage().hitTest(stagePoint) : nullptr;
    return hit && hit->isWithin(&object);
}

bool dragsContainerOf(const Touch& touch, const DisplayObject& target) {
    // Every ancestor is checked, because the dragged container may be further out than the nearest
    // one.
    for (const DisplayObject* above = target.parent(); above; above = above->parent()) {
        const auto* container = dynamic_cast<const ScrollContainer*>(above);
        if (container && container->isDraggedBy(touch.id)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool PressTracker::follow(const TouchEvent& event, const DisplayObject& target) {
    if (mTouchId) {
        const auto press = std::find_if(event.touches.begin(), event.touches.end(), [&](const Touch& touch) {
            return touch.id == *mTouchId && touch.phase != TouchPhase::Hover && touch.isTouching(&target);
        });
        if (press != event.touches.end()) {
            return followPress(*press, target);
        }
        // The followed touch is no longer on the target, so the press is dropped, and the same
        // event may start a new one below.
        reset();
    }
    if (const Touch* began = event.getTouch(&target, TouchPhase::Began)) {
        mTouchId = began->id;
        mPressTime = began->timestamp;
        mState = ButtonState::Down;
    } else {
        mState = event.getTouch(&target, TouchPhase::Hover) ? ButtonState::Hover : ButtonState::Up;
    }
    return false;
}

void PressTracker::reset() {
    mTouchId.reset();
    mState = ButtonState::Up;
}

bool PressTracker::followPress(const Touch& touch, const DisplayObject& target) {
    if (touch.phase == TouchPhase::Cancelled || dragsContainerOf(touch, target)) {
        reset();
        return false;
    }
    const bool isOver = isHitAt(target, touch.position);
    if (touch.phase != TouchPhase::Ended) {
        mState = isOver ? ButtonState::Down : ButtonState::Up;
        return false;
    }
    // `reset` leaves this value alone, so the owner can still read it after `follow` has returned
    // true. A press of exactly 0.5 seconds counts as long.
    mLongPress = touch.timestamp - mPressTime >= LONG_PRESS_SECONDS;
    reset();
    return isOver;
}

bool isReachable(const DisplayObject& object) {
    return isHitAt(object, object.boundsIn(nullptr).center());
}

} // namespace engine
