#pragma once

#include <string_view>

namespace runevale {

/// What a stage's first finish opens besides further stages: a store, a tier of one, a book slot or the crystals.
class StageUnlocks {
public:
    /// Opens it in the active slot and queues the popup that announces it. An unknown text opens nothing.
    static void apply(std::string_view specialUnlocks);
};

} // namespace runevale
