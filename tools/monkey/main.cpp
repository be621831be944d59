// monkey FIRST_SEED RUNS EVENTS: one run of EVENTS random events for each seed. A failure prints its seed and leaves a
// screenshot in the working directory; at the end come the places that were visited.

#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "tools/monkey/Monkey.h"

#include <fmt/format.h>

using namespace runevale;

namespace {

using Visits = std::map<std::string, int>;

void run(int seed, int events, Visits& visits) {
    const std::size_t objectsBefore = Object::liveCount();
    {
        Monkey monkey(static_cast<std::uint64_t>(seed));
        try {
            monkey.play(events);
        } catch (const Error&) {
            monkey.game().saveScreenshot(fmt::format("monkey_{}.png", seed));
            throw;
        }
        for (const auto& [place, count] : monkey.visits()) {
            visits[place] += count;
        }
    }
    if (Object::liveCount() != objectsBefore) {
        throw Error(fmt::format("{} objects were never freed", Object::liveCount() - objectsBefore));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: monkey FIRST_SEED RUNS EVENTS\n");
        return EXIT_FAILURE;
    }
    const int firstSeed = textToInt(argv[1]);
    const int runs = textToInt(argv[2]);
    const int events = textToInt(argv[3]);
    Visits visits;
    int failures = 0;
    for (int seed = firstSeed; seed < firstSeed + runs; ++seed) {
        // Said first, because a sanitizer ends the process without another word.
        fmt::print(stderr, "seed {}\n", seed);
        try {
            run(seed, events, visits);
        } catch (const std::exception& error) {
            fmt::print(stderr, "seed {} FAILED: {}\n", seed, error.what());
            ++failures;
        }
    }
    for (const auto& [place, count] : visits) {
        fmt::print("{:7} {}\n", count, place);
    }
    fmt::print("{} of {} runs of {} events failed\n", failures, runs, events);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
