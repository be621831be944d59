#pragma once

#include "Common.h"
#include "game/data/ShuffledOrder.h"

namespace runevale {

/// The order in which a slot is shown the loading tips.
struct DataLoadingTips : ShuffledOrder {
    static const FieldTable<DataLoadingTips>& fields();

    std::string getNextTip();
};

} // namespace runevale
