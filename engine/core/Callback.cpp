/*
 * Matches callbacks by shared function object, or by equal method bytes and owner lifeline.
 */
#include "engine/core/Callback.h"

namespace engine {

bool CallbackBase::isSameAs(const CallbackBase& other) const {
    return mFunction == other.mFunction ||
           (mMethod != MethodBytes{} && mMethod == other.mMethod && mLifeline == other.mLifeline);
}

} // namespace engine
