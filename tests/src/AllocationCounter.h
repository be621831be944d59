#pragma once

namespace runevale {

/// Counts this thread's calls of `operator new` from its construction on.
class AllocationCounter {
public:
    /// False under the address sanitizer, whose checks need its own `operator new`.
    static bool isAvailable();

    AllocationCounter();
    long count() const;

private:
    long mStart;
};

} // namespace runevale
