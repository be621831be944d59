#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace engine {

/// Callbacks in calling order. The list may change while it is walked; a walk skips what was added or removed during
/// it.
class CallbackList {
public:
    /// Higher priorities are called first. Adding a callback that is already there does nothing.
    void add(const CallbackBase& callback, int priority = 0);
    void remove(const CallbackBase& callback);
    void removeOwnedBy(const Owner& owner);
    void clear() { mEntries.clear(); }
    bool isEmpty() const;

    /// Hands each living callback to `visit` until that returns false.
    template <class Visit>
    void walk(Visit visit) {
        for (Cursor cursor = start(); const CallbackBase* callback = next(cursor);) {
            if (!visit(*callback)) {
                return;
            }
        }
    }

private:
    struct Entry {
        CallbackBase callback;
        int priority;
        unsigned serial;
    };
    struct Cursor {
        int priority;
        unsigned serial;
        unsigned newestSerial;
    };

    Cursor start() const;
    const CallbackBase* next(Cursor& cursor) const;

    std::vector<Entry> mEntries;
    unsigned mNewestSerial = 0;
};

/// A notification with any number of listeners.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void add(const Listener& listener, int priority = 0) { mListeners.add(listener, priority); }
    void remove(const Listener& listener) { mListeners.remove(listener); }
    void removeOwnedBy(const Owner& owner) { mListeners.removeOwnedBy(owner); }
    bool hasListeners() const { return !mListeners.isEmpty(); }

    void emit(Args... args) {
        mListeners.walk([&](const CallbackBase& listener) {
            Listener::restore(listener)(args...);
            return true;
        });
    }

private:
    CallbackList mListeners;
};

} // namespace engine
