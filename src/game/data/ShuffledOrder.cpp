/*
 * Stores a shuffled list of positions and a cursor, so that texts come out in random order and the
 * place survives saving.
 */
#include "game/data/ShuffledOrder.h"

#include "Utils.h"

#include <numeric>

namespace runevale {

void ShuffledOrder::init(int numEntries) {
    CurIndex = 0;
    Indices.resize(numEntries);
    std::iota(Indices.begin(), Indices.end(), 0);
    Utils::arrayShuffleFisherYates(Indices);
}

std::string ShuffledOrder::takeNext(const std::vector<std::string>& entries) {
    if (entries.empty())
        return {};

    const int count = static_cast<int>(entries.size());
    const auto inRange = [count](int index) { return index >= 0 && index < count; };
    if (Indices.size() != entries.size() || !inRange(CurIndex) || !inRange(Indices[CurIndex]))
        init(count);

    // Refers to the caller's list, not to Indices, so the reshuffle below cannot change the text
    // being returned.
    const std::string& entry = entries[Indices[CurIndex]];
    if (++CurIndex == count) {
        CurIndex = 0;
        Utils::arrayShuffleFisherYates(Indices);
    }
    return entry;
}

} // namespace runevale
