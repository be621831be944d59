#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The run's source of chance. The same seed gives the same numbers on every machine; a test may also script them.
class Random {
public:
    explicit Random(std::uint64_t seed) : mGenerator(seed) {}
    virtual ~Random() = default;

    /// From 0 up to, but never, 1.
    virtual double next() { return static_cast<double>(mGenerator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 mGenerator;
};

} // namespace engine
