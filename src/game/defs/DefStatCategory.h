#pragma once

#include "game/GameStatType.h"
#include "game/defs/DefBase.h"

namespace runevale {

/// One section of the statistics screen.
class DefStatCategory : public DefBase {
public:
    int DefId = 0;
    /// Statistic ids, separated by commas.
    std::string GameStatIdsString;

    static const FieldTable<DefStatCategory>& fields();

    /// In display order. An id that is no statistic throws an Error.
    std::vector<GameStatType> gameStatIds() const;
    std::string title() const;
};

} // namespace runevale
