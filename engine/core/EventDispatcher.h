#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <forward_list>
#include <string>

namespace engine {

/// An object with listeners for named events.
///
///     button->addEventListener(Event::TRIGGERED, {this, &Shop::buyCB});
///
/// A listener takes the event by reference or nothing at all, and goes when its owner or this object is disposed.
class EventDispatcher : public Object {
public:
    template <class EventClass>
    using Listener = std::type_identity_t<Callback<void(EventClass&)>>;

    /// Listeners run by falling priority, then in the order they were added. Adding one twice does nothing.
    template <class EventClass>
    void addEventListener(EventType<EventClass> type, const Listener<EventClass>& listener, int priority = 0) {
        add(type.name, listener, priority, &deliver<EventClass>);
    }
    void addEventListener(std::string_view type, const Listener<Event>& listener, int priority = 0);

    template <class EventClass>
    void removeEventListener(EventType<EventClass> type, const Listener<EventClass>& listener) {
        remove(type.name, listener);
    }
    void removeEventListener(std::string_view type, const Listener<Event>& listener);

    /// Removes the listeners of one owner: all of them, or those of one event name.
    void removeEventListenersOf(const Owner& owner, std::string_view type = {});
    /// Removes every listener, or every listener of one event name.
    void removeEventListeners(std::string_view type = {});

    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(EventType<> type, bool bubbles = false, std::any data = {});
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

    /// Calls this object's own listeners, without bubbling.
    void notifyListeners(Event& event);

protected:
    void releaseResources() override;
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    using Deliver = void (*)(const CallbackBase&, Event&);

    struct Channel {
        std::string type;
        Deliver deliver;
        CallbackList listeners;
    };

    template <class EventClass>
    static void deliver(const CallbackBase& listener, Event& event) {
        Listener<EventClass>::restore(listener)(static_cast<EventClass&>(event));
    }

    void add(std::string_view type, const CallbackBase& listener, int priority, Deliver deliver);
    void remove(std::string_view type, const CallbackBase& listener);

    // Channels are never erased, so one stays in place while its listeners run.
    std::forward_list<Channel> mChannels;
};

} // namespace engine
