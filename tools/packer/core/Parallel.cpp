/*
 * Spreads indices over threads through one shared counter, so a thread that finishes early simply
 * takes the next index.
 */
#include "tools/packer/core/Parallel.h"

#include "engine/data/Error.h"
#include "engine/data/Text.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace packer {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    // One slot per index lets threads report without a lock and keeps the messages in index order.
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // The caller works too: 3 indices on 8 cores start 2 threads. If the core count is unknown
        // it is 0, and the caller does everything.
        while (threads.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
            threads.emplace_back(worker);
        worker();
    }
    std::erase(failures, "");
    failures.erase(std::unique(failures.begin(), failures.end()), failures.end());
    if (!failures.empty())
        throw engine::Error(engine::join(failures, "\n"));
}

} // namespace packer
