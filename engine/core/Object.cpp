/*
 * Separates the end of an object's life from the freeing of its memory. Dispose ends the life at
 * once, while the last release only queues the object until freeUnreferenced runs.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

// Never destroyed, since handles in static variables let go of their objects as the process ends.
std::vector<const Object*>& unreferenced() {
    static auto* const objects = std::make_unique<std::vector<const Object*>>().release();
    return *objects;
}

std::size_t s_liveCount = 0;

} // namespace

void Object::dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a dispose call made during the clean-up returns at once.
    mDisposed = true;
    const auto finish = [this] {
        releaseResources();
        endLife();
    };
    try {
        onDispose();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void Object::adopt(std::unique_ptr<Object> object) {
    // Until this flag is set, a count that falls to 0, as with a temporary Ref in a constructor,
    // does not queue the object.
    object.release()->mAdopted = true;
    ++s_liveCount;
}

void Object::release() const {
    if (--mReferences == 0 && mAdopted && !mAwaitingFree) {
        mAwaitingFree = true;
        unreferenced().push_back(this);
    }
}

void Object::freeUnreferenced() {
    std::vector<const Object*>& objects = unreferenced();
    while (!objects.empty()) {
        const Object* object = objects.back();
        objects.pop_back();
        // A new handle was taken while the object waited; clearing the flag lets a later release
        // queue it again.
        if (object->mReferences > 0) {
            object->mAwaitingFree = false;
            continue;
        }
        const_cast<Object*>(object)->endLife();
        std::default_delete<const Object>()(object);
        --s_liveCount;
    }
}

std::size_t Object::liveCount() {
    return s_liveCount;
}

} // namespace engine
