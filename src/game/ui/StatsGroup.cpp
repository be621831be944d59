/*
 * Grows both columns together, with a line break before each entry but the first.
 */
#include "game/ui/StatsGroup.h"

namespace runevale {

void StatsGroup::addEntry(std::string_view name, std::string_view value) {
    if (mNumEntries++ > 0) {
        mNames += '\n';
        mValues += '\n';
    }
    mNames += name;
    mValues += value;
}

} // namespace runevale
