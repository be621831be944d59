#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// From starting `program` until it writes `line`, and its peak memory by then.
void launch(benchmark::State& state, const char* program, const char* line) {
    for (auto _ : state) {
        ChildProcess child(program);
        state.SetIterationTime(child.waitForLine(line));
        state.counters["peak_MB"] = child.peakMegabytes();
    }
}

BENCHMARK_CAPTURE(launch, floor_empty_window, "empty_window", "first frame")->UseManualTime()->Iterations(10);

} // namespace
} // namespace engine
