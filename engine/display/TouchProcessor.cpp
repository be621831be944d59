/*
 * Keeps one touch for each pointer that is down or hovering, and gathers changes until flush()
 * sends them out as events. report() picks the phase, aim() finds the objects under a new or
 * hovering pointer, and change() records the new state along with the path to notify. A pressed
 * finger keeps the path it began with, so its moves go to the same objects wherever it goes.
 * Flushing also drops touches that have ended.
 */
#include "engine/display/TouchProcessor.h"

#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {

namespace {

bool isDown(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
           touch.phase == TouchPhase::Stationary;
}

bool holds(const auto& list, const auto& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

void TouchProcessor::report(const PointerInput& pointer, bool hovers) {
    using Action = PointerInput::Action;
    // A touch holds one phase at a time, so a second change of the same pointer would overwrite
    // the first: Down and Up in one frame have to go out as two events. This comes before find(),
    // since flushing may remove touches.
    if (holds(mChangedIds, pointer.id)) {
        flush();
    }
    Touch* touch = find(pointer.id);
    if (touch && isDown(*touch)) {
        if (pointer.action == Action::Move || pointer.action == Action::Up) {
            change(*touch, pointer.action == Action::Up ? TouchPhase::Ended : TouchPhase::Moved, pointer.position);
        }
        if (pointer.action == Action::Up && hovers) {
            // The nested report finds the id among the changed ones and flushes. That sends the
            // Ended phase and drops the touch, so the move then starts a fresh hover.
            report({Action::Move, pointer.position, pointer.id}, hovers);
        }
    } else if (pointer.action == Action::Down && acceptsAnotherFinger()) {
        aim(pointer, TouchPhase::Began);
    } else if (pointer.action == Action::Move && hovers) {
        aim(pointer, TouchPhase::Hover);
    } else if (pointer.action == Action::Leave && touch) {
        mPathsToNotify.push_back(touch->path);
        std::erase_if(mTouches, [&](const Touch& other) { return other.id == pointer.id; });
    }
}

Touch* TouchProcessor::find(int id) {
    const auto found =
        std::find_if(mTouches.begin(), mTouches.end(), [id](const Touch& touch) { return touch.id == id; });
    return found == mTouches.end() ? nullptr : &*found;
}

bool TouchProcessor::acceptsAnotherFinger() const {
    // A hovering pointer is not down and does not keep a finger out.
    return mMultitouch || std::none_of(mTouches.begin(), mTouches.end(), isDown);
}

void TouchProcessor::aim(const PointerInput& pointer, TouchPhase phase) {
    // An earlier event of this frame may have built something that has no size yet.
    mStage.layoutDue.emit();
    // Runs from the object that was hit up to its outermost parent, so the front is the event's
    // target and walking forwards bubbles.
    Path path;
    for (DisplayObject* object = mStage.hitTest(pointer.position); object; object = object->parent()) {
        path.emplace_back(object);
    }
    Touch* touch = find(pointer.id);
    if (!touch) {
        // Starts at the pointer's own position, which change() then copies to previousPosition, so
        // a new touch shows no movement.
        touch = &mTouches.emplace_back(Touch{.id = pointer.id, .position = pointer.position});
    }
    Path left = std::exchange(touch->path, std::move(path));
    change(*touch, phase, pointer.position);
    // Only what the pointer has really left is told so; the parents it shares with the new target hear from that.
    std::erase_if(left, [&](const Ref<DisplayObject>& object) { return touch->isTouching(object); });
    if (!left.empty()) {
        mPathsToNotify.push_back(std::move(left));
    }
}

// The path must be set before this call, as it is copied here for the next flush.
void TouchProcessor::change(Touch& touch, TouchPhase phase, Point position) {
    touch.phase = phase;
    touch.previousPosition = std::exchange(touch.position, position);
    touch.timestamp = juggler().elapsedTime();
    mChangedIds.push_back(touch.id);
    mPathsToNotify.push_back(touch.path);
}

void TouchProcessor::flush() {
    if (mPathsToNotify.empty()) {
        return;
    }
    // The state is settled before any listener runs, since one may throw or stop the stage.
    const std::vector<Touch> touches = mTouches;
    const std::vector<Path> paths = std::exchange(mPathsToNotify, {});
    mChangedIds.clear();
    std::erase_if(mTouches, [](const Touch& touch) { return !isDown(touch) && touch.phase != TouchPhase::Hover; });
    for (Touch& touch : mTouches) {
        touch.phase = isDown(touch) ? TouchPhase::Stationary : touch.phase;
    }

    // Shared by all paths: a parent under two fingers is told once, with both touches in the
    // event. Stopping an event ends only its own path.
    std::vector<DisplayObject*> notified;
    for (const Path& path : paths) {
        TouchEvent event(touches);
        event.target = path.front();
        for (auto object = path.begin(); object != path.end() && !event.isStopped(); ++object) {
            if (!holds(notified, *object)) {
                notified.push_back(*object);
                (*object)->notifyListeners(event);
            }
        }
    }
}

void TouchProcessor::cancelAll() {
    for (Touch& touch : mTouches) {
        change(touch, TouchPhase::Cancelled, touch.position);
    }
    flush();
}

} // namespace engine
