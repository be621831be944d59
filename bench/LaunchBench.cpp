/*
 * Times sibling programs from their start to an agreed line on stderr, each pass with a new child
 * process.
 */
#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

// Has to match what the game writes, or waitForLine throws once the output ends.
constexpr const char* MENU_LOADED = "SceneMainMenu - done loading assets";

/// From starting `program` until it writes `line`, and its peak memory by then.
void launch(benchmark::State& state, const char* program, const char* line) {
    for (auto _ : state) {
        ChildProcess child(program);
        state.SetIterationTime(child.waitForLine(line));
        // Read while the child still runs, since its memory figures vanish when it exits.
        state.counters["peak_MB"] = child.peakMegabytes();
    }
}

BENCHMARK_CAPTURE(launch, floor_empty_window, "empty_window", "first frame")->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(launch, desktop_to_menu, "runevale", MENU_LOADED)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(launch, touch_to_menu, "runevale-touch", MENU_LOADED)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(launch, one_battle, "one_battle", "battle over")->UseManualTime()->Iterations(1);

} // namespace
} // namespace engine
