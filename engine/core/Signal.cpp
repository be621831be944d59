/*
 * Keeps callbacks sorted by falling priority, then by rising serial number. A walk remembers the
 * priority and serial it last reached and searches for its place again at each step.
 */
#include "engine/core/Signal.h"

#include <algorithm>
#include <limits>

namespace engine {

void CallbackList::add(const CallbackBase& callback, int priority) {
    // Callbacks whose owner has died are skipped by walks and swept out here.
    std::erase_if(mEntries, [](const Entry& entry) { return !entry.callback; });
    const auto isSame = [&](const Entry& entry) { return entry.callback.isSameAs(callback); };
    if (!callback || std::any_of(mEntries.begin(), mEntries.end(), isSame)) {
        return;
    }
    const auto isLower = [&](const Entry& entry) { return entry.priority < priority; };
    // Inserting before the first lower priority puts equals in order of adding: a new 5 goes
    // between an existing 5 and 0.
    mEntries.insert(std::find_if(mEntries.begin(), mEntries.end(), isLower), {callback, priority, ++mNewestSerial});
}

void CallbackList::remove(const CallbackBase& callback) {
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.callback.isSameAs(callback); });
}

void CallbackList::removeOwnedBy(const Owner& owner) {
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.callback.belongsTo(owner); });
}

bool CallbackList::isEmpty() const {
    return std::none_of(mEntries.begin(), mEntries.end(), [](const Entry& entry) { return bool(entry.callback); });
}

CallbackList::Cursor CallbackList::start() const {
    // Serials start at 1, so this place lies before every entry. The newest serial marks where
    // later additions begin.
    return {std::numeric_limits<int>::max(), 0, mNewestSerial};
}

// The cursor holds a place in the calling order and not an index, so it stays right however the list changes.
const CallbackBase* CallbackList::next(Cursor& cursor) const {
    // Finds the first entry after the cursor's place, even if the entry last called is gone. After
    // priority 0, serial 3, an entry with priority 0 and serial 6 comes next, unless the walk
    // began when the newest serial was 5.
    auto entry = std::partition_point(mEntries.begin(), mEntries.end(), [&](const Entry& passed) {
        return passed.priority != cursor.priority ? passed.priority > cursor.priority : passed.serial <= cursor.serial;
    });
    for (; entry != mEntries.end(); ++entry) {
        if (entry->serial <= cursor.newestSerial && entry->callback) {
            cursor.priority = entry->priority;
            cursor.serial = entry->serial;
            return &entry->callback;
        }
    }
    return nullptr;
}

} // namespace engine
