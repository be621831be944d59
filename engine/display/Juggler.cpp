/*
 * Steps tweens and clips from one list, pairing each with a lifeline so that one that has gone is
 * skipped rather than called. An entry holds a reference to its tween but only watches any other
 * clip. Removing blanks the entry in place, which keeps the list steady under a running step, and
 * the next advanceTime erases it.
 */
#include "engine/display/Juggler.h"

#include "engine/core/RunState.h"

#include <algorithm>

namespace engine {

Tween& Juggler::tween(Owner& owner, double seconds) {
    const Ref<Tween> tween = make<Tween>(owner, seconds);
    mEntries.push_back({tween, tween->lifeline(), tween});
    return *tween;
}

Tween& Juggler::tween(Owner* owner, double seconds) {
    // A null owner has gone already, so its tween never runs.
    Owner gone;
    return tween(owner ? *owner : gone, seconds);
}

Tween& Juggler::delayCall(Callback<> callback, double seconds) {
    return tween(*this, seconds).onComplete(std::move(callback));
}

void Juggler::add(Animatable& clip, Owner& identity) {
    if (!contains(&clip)) {
        // A finished clip's entry can still be in the list. Left there, it would run again beside
        // the new one once the clip restarts, and step the clip twice.
        remove(&clip);
        mEntries.push_back({&clip, identity.lifeline(), dynamic_cast<Tween*>(&identity)});
    }
}

void Juggler::remove(const Animatable* clip) {
    for (Entry& entry : mEntries) {
        if (entry.clip == clip) {
            entry = {};
        }
    }
}

bool Juggler::contains(const Animatable* clip) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const Entry& entry) { return entry.clip == clip && entry.isRunning(); });
}

void Juggler::removeTweens(const Owner* owner) {
    for (Entry& entry : mEntries) {
        if (entry.tween && entry.tween->belongsTo(owner)) {
            entry.tween->cancel();
        }
    }
}

void Juggler::purge() {
    for (Entry& entry : mEntries) {
        if (entry.tween) {
            entry.tween->cancel();
        }
        entry = {};
    }
}

void Juggler::advanceTime(double seconds) {
    // Entries are emptied in place and only erased here, so the indexes of a walk hold.
    std::erase_if(mEntries, [](const Entry& entry) { return !entry.isRunning(); });
    mElapsed += seconds;
    const Lifeline self = lifeline();
    // A clip's step may add entries, purge the list or destroy this clock, so the count is taken
    // beforehand and the lifeline is tested before the list is touched.
    for (std::size_t index = 0, count = mEntries.size(); self.isAlive() && index < std::min(count, mEntries.size());
         ++index) {
        if (mEntries[index].isRunning()) {
            mEntries[index].clip->advanceTime(seconds);
        }
    }
}

Juggler& juggler() {
    return runState<Juggler>();
}

} // namespace engine
