#pragma once

#include "Common.h"
#include "game/data/ShuffledOrder.h"

namespace runevale {

/// The order in which a slot is shown the loading tips.
class DataLoadingTips : public ShuffledOrder {
public:
    std::string getNextTip();
};

} // namespace runevale
