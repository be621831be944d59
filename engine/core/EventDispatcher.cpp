/*
 * Keeps a channel of listeners for each event name and delivers events to them. Adding a listener
 * finds or makes the channel, and dispatching looks up that channel and walks its list, passing
 * the event through the channel's deliver function. Removal empties lists but leaves the channels,
 * so a listener may remove others, or itself, while it is being called.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace engine {

namespace {

auto* findChannel(auto& channels, std::string_view type) {
    const auto found =
        std::find_if(channels.begin(), channels.end(), [&](const auto& channel) { return channel.type == type; });
    return found == channels.end() ? nullptr : &*found;
}

} // namespace

void EventDispatcher::addEventListener(std::string_view type, const Listener<Event>& listener, int priority) {
    addEventListener(EventType<>{type}, listener, priority);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener<Event>& listener) {
    remove(type, listener);
}

// The deliver function of the first listener stays with the channel and also serves those added
// later, so one event name has to stand for one event class.
void EventDispatcher::add(std::string_view type, const CallbackBase& listener, int priority, Deliver deliver) {
    // Disposal sets this flag before its clean-up, so clean-up code cannot add listeners either.
    if (isDisposed()) {
        return;
    }
    Channel* channel = findChannel(mChannels, type);
    if (!channel) {
        // A forward list leaves its other elements in place here, so a listener may add a new
        // event name during a walk.
        channel = &mChannels.emplace_front(Channel{std::string(type), deliver, {}});
    }
    channel->listeners.add(listener, priority);
    onListenerAdded(type);
}

void EventDispatcher::remove(std::string_view type, const CallbackBase& listener) {
    if (Channel* channel = findChannel(mChannels, type)) {
        channel->listeners.remove(listener);
    }
}

void EventDispatcher::removeEventListenersOf(const Owner& owner, std::string_view type) {
    for (Channel& channel : mChannels) {
        if (type.empty() || channel.type == type) {
            channel.listeners.removeOwnedBy(owner);
        }
    }
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    for (Channel& channel : mChannels) {
        if (type.empty() || channel.type == type) {
            channel.listeners.clear();
        }
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Only the target is set here; notifyListeners leaves it alone, so an event passed on to
    // another object still tells where it started.
    event.target = this;
    notifyListeners(event);
}

void EventDispatcher::dispatchEventWith(EventType<> type, bool bubbles, std::any data) {
    dispatchEventWith(type.name, bubbles, std::move(data));
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    Event event(type, bubbles);
    event.data = std::move(data);
    dispatchEvent(event);
}

void EventDispatcher::notifyListeners(Event& event) {
    Channel* channel = findChannel(mChannels, event.type);
    if (!channel) {
        return;
    }
    channel->listeners.walk([&](const CallbackBase& listener) {
        // Set anew for each listener, since the previous one may have sent the same event through
        // another object.
        event.currentTarget = this;
        channel->deliver(listener, event);
        return !event.isStoppedAtOnce();
    });
}

void EventDispatcher::releaseResources() {
    removeEventListeners();
}

} // namespace engine
