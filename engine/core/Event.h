#pragma once

#include <any>
#include <string_view>

namespace engine {

class Event;
class EventDispatcher;

/// The name of an event, together with the class that its listeners receive.
template <class EventClass = Event>
struct EventType {
    std::string_view name;
};

/// Something that happened to an `EventDispatcher`. A bubbling event goes on to each parent of a display object.
class Event {
public:
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<> TRIGGERED{"triggered"};
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr EventType<> CLOSE{"close"};

    explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}

    /// Keeps the event from further objects; the current one's other listeners still get it.
    void stopPropagation() { mStopped = true; }
    void stopImmediatePropagation() { mStopped = mStoppedAtOnce = true; }
    void preventDefault() { mDefaultPrevented = true; }

    bool isStopped() const { return mStopped; }
    bool isStoppedAtOnce() const { return mStoppedAtOnce; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

    std::string_view type;
    bool bubbles;
    /// Where the event started, and whose listeners are being called.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    std::any data;

private:
    bool mStopped = false;
    bool mStoppedAtOnce = false;
    bool mDefaultPrevented = false;
};

} // namespace engine
