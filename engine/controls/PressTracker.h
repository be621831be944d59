#pragma once

#include <optional>

namespace engine {

class DisplayObject;
class TouchEvent;
struct Touch;

enum class ButtonState { Up, Hover, Down, Disabled };

/// Turns the touches on one object into hovering, pressing and taps.
///
/// A tap counts only if the object could still be hit where the finger lifts. So a press comes to nothing once an
/// overlay has come over its button, or a scroll container has taken the finger for a drag.
class PressTracker {
public:
    /// True when the event completes a tap on `target`.
    bool follow(const TouchEvent& event, const DisplayObject& target);
    /// Forgets the press under way.
    void reset();

    ButtonState state() const { return mState; }
    /// Whether the last tap was held for long.
    bool wasLongPress() const { return mLongPress; }

private:
    bool followPress(const Touch& touch, const DisplayObject& target);

    ButtonState mState = ButtonState::Up;
    std::optional<int> mTouchId;
    double mPressTime = 0;
    bool mLongPress = false;
};

/// True when a touch on the middle of `object` would reach it: it shows, takes touches and nothing covers it.
bool isReachable(const DisplayObject& object);

} // namespace engine
