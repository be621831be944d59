#pragma once

#include "Common.h"
#include "game/data/ShuffledOrder.h"

namespace runevale {

/// The order in which a slot meets the words of the treasure chests.
struct DataTreasureWord : ShuffledOrder {
    static const FieldTable<DataTreasureWord>& fields();

    /// In upper case.
    std::string getNextWord();
};

} // namespace runevale
