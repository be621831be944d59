#pragma once

#include "engine/display/Tween.h"

namespace engine {

/// A clock that runs tweens, delayed calls and clips. What is added during a step first moves in the next one.
class Juggler : public Owner {
public:
    /// Starts a tween that belongs to `owner` (given by reference, pointer or handle).
    Tween& tween(Owner& owner, double seconds);
    Tween& tween(Owner* owner, double seconds);

    /// Calls `callback` after `seconds`, unless its owner has gone or the returned tween is cancelled.
    Tween& delayCall(Callback<> callback, double seconds);

    /// Adding twice does nothing. A clip is not kept alive by its clock, and leaves it when it is disposed.
    template <class Pointer>
    void add(const Pointer& clip) {
        add(*clip, *clip);
    }
    /// Removing null, or what is not there, does nothing.
    void remove(const Animatable* clip);
    bool contains(const Animatable* clip) const;

    /// Cancels the tweens that belong to `owner`.
    void removeTweens(const Owner* owner);
    /// Drops everything.
    void purge();

    void advanceTime(double seconds);
    double elapsedTime() const { return mElapsed; }

private:
    struct Entry {
        Animatable* clip = nullptr;
        Lifeline lifeline;
        Ref<Tween> tween;

        bool isRunning() const { return clip && lifeline.isAlive() && !clip->isFinished(); }
    };

    void add(Animatable& clip, Owner& identity);

    std::vector<Entry> mEntries;
    double mElapsed = 0;
};

/// The global clock, which runs whenever the stage does.
Juggler& juggler();

} // namespace engine
