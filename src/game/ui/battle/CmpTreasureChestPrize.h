#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefTreasure;

/// One prize of a chest: its icon, what it gives, and the button that takes it.
class CmpTreasureChestPrize : public Control {
public:
    CmpTreasureChestPrize(const DefTreasure& treasureDef, Callback<> onSelectedCB);

    const DefTreasure& treasureDef() const { return mTreasureDef; }
    Button* selectButton() const { return mSelectButton; }

private:
    void selectCB();

    const DefTreasure& mTreasureDef;
    Callback<> mOnSelectedCB;
    Ref<Button> mSelectButton;
};

} // namespace runevale
