#pragma once

#include "Common.h"
#include "game/data/PersonalBests.h"

namespace runevale {

/// A slot's personal bests in endless mode.
class DataEndless : public PersonalBests {};

} // namespace runevale
