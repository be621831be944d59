#pragma once

#include "Common.h"
#include "engine/core/Owner.h"

#include <string_view>

namespace runevale {

/// The one callout in which a control explains why it is locked. Each new hint replaces the last.
class HintCallout {
public:
    void show(std::string_view text, DisplayObject* origin, CalloutSide side);
    /// Does nothing when a touch elsewhere has closed it already.
    void close();

private:
    WeakRef<Callout> mCallout;
};

} // namespace runevale
