/*
 * Replaces the global `operator new` and `operator delete` to tally each thread's allocations; a
 * counter keeps the tally from its construction and subtracts it later, so counters can overlap.
 */
#include "tests/src/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SANITIZER_ALLOCATES 1
#elif defined(__has_feature)
#define SANITIZER_ALLOCATES __has_feature(address_sanitizer)
#else
#define SANITIZER_ALLOCATES 0
#endif

namespace {
thread_local long numAllocations = 0;
}

#if !SANITIZER_ALLOCATES
void* operator new(std::size_t size) {
    ++numAllocations;
    // `malloc(0)` may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif

namespace runevale {

bool AllocationCounter::isAvailable() {
    return !SANITIZER_ALLOCATES;
}

AllocationCounter::AllocationCounter() : mStart(numAllocations) {}

long AllocationCounter::count() const {
    return numAllocations - mStart;
}

} // namespace runevale
