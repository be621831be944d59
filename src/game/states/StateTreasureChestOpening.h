#pragma once

#include "engine/core/Object.h"
#include "framework/states/IState.h"

namespace runevale {

class CmpChooseTreasure;

/// The chest swings open and the player chooses one of its treasures.
class StateTreasureChestOpening : public IState {
public:
    /// Drawn from [0, 1) as a chest opens, so that a gem treasure pays what its description promised.
    static inline double TREASURE_RANDOM_NUMBER = 0;

    void reset() override { mTreasureChosen = false; }
    StateType enter() override;
    StateType update(double elapsed) override;
    void exit() override;

private:
    void chestOpenedCB();
    void treasureChosenCB();

    bool mTreasureChosen = false;
    Ref<CmpChooseTreasure> mTreasureDialog;
    /// Owns the callbacks of one chest, which may still be opening when the time limit ends the battle.
    Owner mVisit;
};

} // namespace runevale
