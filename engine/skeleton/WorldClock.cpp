#include "engine/skeleton/WorldClock.h"

#include "engine/core/RunState.h"

namespace engine {

namespace {

/// A type of its own, because the run keeps one state for each type.
struct WorldClock {
    Juggler clock;
};

} // namespace

Juggler& worldClock() {
    return runState<WorldClock>().clock;
}

} // namespace engine
