#pragma once

#include <cstddef>

namespace engine {

/// How many times this thread has called `operator new`.
std::size_t allocationCount();

} // namespace engine
