/*
 * An owner and its lifelines share one flag, made on first request, which turns false when the
 * owner ends.
 */
#include "engine/core/Owner.h"

#include "engine/data/Error.h"

namespace engine {

Lifeline Lifeline::endless() {
    static const auto alive = std::make_shared<const bool>(true);
    return Lifeline(alive);
}

Owner::~Owner() {
    endLife();
}

Lifeline Owner::lifeline() const {
    if (!mAlive) {
        mAlive = std::make_shared<bool>(!mEnded);
    }
    return Lifeline(mAlive);
}

void Owner::cancelOwned() {
    if (mAlive) {
        *mAlive = false;
        // Letting go of the old flag gives later lifelines a fresh one, so after cancelOwned the
        // owner can be used again.
        mAlive.reset();
    }
}

void Owner::endLife() {
    mEnded = true;
    cancelOwned();
}

void throwNullReference() {
    throw Error("Cannot use an object that is missing or has been disposed");
}

} // namespace engine
