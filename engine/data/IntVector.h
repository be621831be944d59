#pragma once

#include <vector>

namespace engine {

/// A list of integers that AMF 3 stores as a vector of int, where a plain `std::vector<int>` is stored as an array.
struct IntVector : std::vector<int> {
    using std::vector<int>::vector;
};

} // namespace engine
