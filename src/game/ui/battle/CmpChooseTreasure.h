#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefTreasureChest;

/// The prizes of an opened chest, of which the player takes one.
class CmpChooseTreasure : public Control {
public:
    CmpChooseTreasure(const DefTreasureChest& treasureChestDef, Callback<> onChosenCB)
        : mTreasureChestDef(treasureChestDef), mOnChosenCB(std::move(onChosenCB)) {}

private:
    void initialize() override;

    const DefTreasureChest& mTreasureChestDef;
    Callback<> mOnChosenCB;
};

} // namespace runevale
