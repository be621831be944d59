#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Puts static variables back when a run ends, so that the game can be started again in the same process.
///
///     const RunReset reset{[] { s_stoppedInitialRun = false; }}; // at namespace scope, beside the variable
class RunReset {
public:
    explicit RunReset(void (*reset)());
};

/// Calls `action` once, when the current run ends. The latest registered runs first.
void atEndOfRun(std::function<void()> action);

/// The run's one `T`, made at first use and destroyed when the run ends.
template <class T>
T& runState() {
    static std::optional<T> state;
    if (!state) {
        state.emplace();
        atEndOfRun([] { state.reset(); });
    }
    return *state;
}

/// Ends the run: the end-of-run actions, then every `RunReset`, then all unreferenced objects are freed. The runtime's
/// destructor calls it.
void endRun();

} // namespace engine
