#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/runtime/KeyCode.h"

#include <optional>

namespace engine {

/// `Hover` is a mouse with no button down. `Cancelled` ends a touch that must not count, as when the stage stops.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended, Cancelled };

/// One finger, or the mouse.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// In stage points.
    Point position;
    Point previousPosition;
    /// Seconds on the global clock.
    double timestamp = 0;
    /// What was hit when the touch began, then its parents up to the stage. A touch keeps them to its end.
    std::vector<Ref<DisplayObject>> path;

    DisplayObject* target() const { return path.front(); }
    bool isTouching(const DisplayObject* object) const;
    Point getLocation(const DisplayObject* space) const { return space->globalToLocal(position); }
};

/// Touches have changed. It bubbles from the target of each changed touch and reaches every object at most once. What
/// the mouse has just left gets it too, and finds no touch of its own in it.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    explicit TouchEvent(const std::vector<Touch>& touches) : Event(TOUCH.name, true), touches(touches) {}

    /// The first touch on `object` or below it, in the given phase or in any; null when there is none.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    std::vector<const Touch*> getTouches(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;

    const std::vector<Touch>& touches;
};

/// The mouse wheel has turned. It bubbles from the object under the pointer.
class WheelEvent : public Event {
public:
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    WheelEvent(Point position, double steps) : Event(WHEEL.name, true), position(position), steps(steps) {}

    Point position;
    /// Positive away from the player, which scrolls towards the start.
    double steps;
};

/// A key went down or up. It goes first to the runtime's `rawKeys` and then, unless stopped there, to the stage.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, int keyCode) : Event(type.name), keyCode(keyCode) {}

    int keyCode;
    bool shiftKey = false;
    bool ctrlKey = false;
    /// Sent again because the key is being held.
    bool isRepeat = false;
};

} // namespace engine
