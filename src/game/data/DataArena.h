#pragma once

#include "Common.h"
#include "game/data/PersonalBests.h"

namespace runevale {

/// A slot's personal bests in arena mode.
class DataArena : public PersonalBests {};

} // namespace runevale
