#pragma once

#include "Common.h"
#include "game/data/PersonalBests.h"

namespace runevale {

/// A slot's personal bests in endless mode.
struct DataEndless : PersonalBests {
    static const FieldTable<DataEndless>& fields();
};

} // namespace runevale
