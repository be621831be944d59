#include "WordList.h"
#include "engine/data/Files.h"
#include "engine/data/Zlib.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace runevale {
namespace {

constexpr WordList::Format FORMAT = WordList::Format::WithDefinitions;

Bytes readWordFile() {
    return readFile(Runtime::findResourceDirectory("runevale") / WordList::filePath(FORMAT));
}

/// Each pass starts from memory given back to the system, as the game's one load of the list does. Otherwise a side
/// would gain from whatever pages the pass before or an earlier benchmark left behind, and the other would not.
template <class Work>
void measureCold(benchmark::State& state, const Work& work) {
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        work();
    }
}

void words_floor_inflate(benchmark::State& state) {
    const Bytes file = readWordFile();
    measureCold(state, [&] { benchmark::DoNotOptimize(zlibDecompress(file, "words")); });
}

void words_ready(benchmark::State& state) {
    const Bytes file = readWordFile();
    measureCold(state, [&] { benchmark::DoNotOptimize(WordList(file, FORMAT).contains("RUNE")); });
}

BENCHMARK(words_floor_inflate)->Unit(benchmark::kMillisecond);
BENCHMARK(words_ready)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace runevale
