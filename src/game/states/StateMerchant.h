#pragma once

#include "engine/core/Object.h"
#include "framework/states/Countdown.h"
#include "framework/states/IState.h"

namespace runevale {

class CmpMerchant;

/// The merchant's wares take the board's place until the player closes them.
class StateMerchant : public IState {
public:
    void reset() override;
    StateType enter() override;
    StateType update(double elapsed) override;
    void exit() override;

private:
    void tutorialClosedCB();
    void showPanelIfDue();
    void merchantClosedCB();

    Countdown mTimer;
    bool mPanelDue = false;
    bool mPanelClosed = false;
    bool mShowingTutorial = false;
    Ref<CmpMerchant> mPanel;
    /// Owns the callbacks of one visit.
    Owner mVisit;
};

} // namespace runevale
