#pragma once

#include <cstddef>
#include <functional>

namespace packer {

/// Runs `work` for every index below `count` on all cores. A failure does not stop the others: all are thrown together
/// afterwards, in index order, so that one run reports every faulty source.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace packer
