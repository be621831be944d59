#pragma once

#include "Common.h"

#include <string>
#include <vector>

namespace runevale {

/// A stored order over a list of the game data that hands out every entry once before any repeats.
struct ShuffledOrder {
    std::vector<int> Indices;
    int CurIndex = 0;

    void init(int numEntries);

protected:
    /// An empty list gives the empty text; an order that does not fit the list is rebuilt first.
    std::string takeNext(const std::vector<std::string>& entries);
};

} // namespace runevale
