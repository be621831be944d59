#pragma once

#include "Common.h"
#include "engine/controls/Button.h"

namespace runevale {

/// The button that skips a quest, marked with its price in gems.
class CmpSkipQuestButton : public Button {
public:
    CmpSkipQuestButton(const Callback<void(Event&)>& onClickCB, int gemCost);

    void setGemCost(int gemCost);
};

} // namespace runevale
