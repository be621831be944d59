#include "WordList.h"
#include "engine/data/Files.h"
#include "engine/data/Zlib.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace runevale {
namespace {

constexpr WordList::Format FORMAT = WordList::Format::WithDefinitions;

Bytes readWordFile() {
    return readFile(Runtime::findResourceDirectory("runevale") / WordList::filePath(FORMAT));
}

void words_floor_inflate(benchmark::State& state) {
    const Bytes file = readWordFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(zlibDecompress(file, "words"));
}

void words_ready(benchmark::State& state) {
    const Bytes file = readWordFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(WordList(file, FORMAT).contains("RUNE"));
}

BENCHMARK(words_floor_inflate)->Unit(benchmark::kMillisecond);
BENCHMARK(words_ready)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace runevale
