/*
 * Replaces the global new and delete with malloc and free, counting calls to new per thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t s_allocations = 0;

} // namespace

std::size_t engine::allocationCount() {
    return s_allocations;
}

void* operator new(std::size_t size) {
    ++s_allocations;
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
