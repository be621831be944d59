#pragma once

#include "game/ui/popups/PopupClickToContinueBase.h"
#include "game/ui/popups/PopupDataReward.h"

namespace runevale {

/// Announces an unlock that has already been applied to the slot.
class PopupReward : public PopupClickToContinueBase {
public:
    static constexpr int SIDE_GAP = 25;

    explicit PopupReward(std::shared_ptr<PopupDataReward> popupData);

protected:
    void initialize() override;
};

} // namespace runevale
