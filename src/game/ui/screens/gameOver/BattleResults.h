#pragma once

#include "game/ui/StatsGroup.h"

namespace runevale {

/// The rows of the results window for the battle that has just ended.
StatsGroup battleResultRows();
/// Whether the same star of the following stage can be played straight away.
bool nextStageIsOnOffer();

} // namespace runevale
