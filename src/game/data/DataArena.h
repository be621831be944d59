#pragma once

#include "Common.h"
#include "game/data/PersonalBests.h"

namespace runevale {

/// A slot's personal bests in arena mode.
struct DataArena : PersonalBests {
    static const FieldTable<DataArena>& fields();
};

} // namespace runevale
