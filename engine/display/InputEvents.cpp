/*
 * Finds the touches that lie on an object by searching the path each touch recorded when it began,
 * so a touch on a child counts for its parents too.
 */
#include "engine/display/InputEvents.h"

#include <algorithm>

namespace engine {

bool Touch::isTouching(const DisplayObject* object) const {
    return std::find(path.begin(), path.end(), object) != path.end();
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    const std::vector<const Touch*> found = getTouches(object, phase);
    return found.empty() ? nullptr : found.front();
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch& touch : touches) {
        if (touch.phase == phase.value_or(touch.phase) && touch.isTouching(object)) {
            found.push_back(&touch);
        }
    }
    // These point into the vector the event refers to, so they last no longer than its elements.
    return found;
}

} // namespace engine
