#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "framework/ui/popups/PopupDataBase.h"

namespace runevale {

/// The options of the popup that explains a battle's score.
class PopupDataScoreBreakdown : public PopupDataBase {
public:
    PopupDataScoreBreakdown(PopupTweenType tweenType, Callback<void(Event&)> closedCB)
        : PopupDataBase(tweenType), ClosedCB(std::move(closedCB)) {}

    /// Runs when the close button is pressed, before the popup goes.
    Callback<void(Event&)> ClosedCB;
};

} // namespace runevale
