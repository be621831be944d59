/*
 * Stacks one prize row per treasure of the chest, hands every row the same chosen callback, and
 * gives keyboard focus the rows' select buttons in the order shown.
 */
#include "game/ui/battle/CmpChooseTreasure.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "engine/controls/FocusManager.h"
#include "game/defs/DefTreasureChest.h"
#include "game/ui/battle/CmpTreasureChestPrize.h"

namespace runevale {
namespace {

constexpr double ROW_GAP = 1;

} // namespace

void CmpChooseTreasure::initialize() {
    std::vector<Button*> buttons;
    double y = 0;
    for (const DefTreasure* treasure : mTreasureChestDef.getTreasures()) {
        const Ref<CmpTreasureChestPrize> row = add<CmpTreasureChestPrize>(*treasure, mOnChosenCB);
        row->setY(y);
        y += row->height() + ROW_GAP;
        buttons.push_back(row->selectButton());
    }
    // Takes off the gap after the last row: two rows 30 high leave y at 62 and a height of 61.
    setSize(LayoutConstants::TREASURE_ITEM_WIDTH, y - ROW_GAP);
    if (Constants::ALLOW_KEYBOARD)
        FocusManager::open(this, buttons);
}

} // namespace runevale
