/*
 * Lays out one row of fixed size, with the icon on the left, the description in the middle and the
 * button on the right. Pressing the button applies the treasure and then tells the owner through
 * the callback. The definition is held by reference, so it must outlive the row.
 */
#include "game/ui/battle/CmpTreasureChestPrize.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/defs/DefTreasure.h"

namespace runevale {
namespace {

constexpr double PADDING = 3;
constexpr double ICON_COLUMN_WIDTH = 42;

} // namespace

CmpTreasureChestPrize::CmpTreasureChestPrize(const DefTreasure& treasureDef, Callback<> onSelectedCB)
    : mTreasureDef(treasureDef), mOnSelectedCB(std::move(onSelectedCB)) {
    const double width = LayoutConstants::TREASURE_ITEM_WIDTH;
    const double height = LayoutConstants::TREASURE_ITEM_HEIGHT;
    setSize(width, height);
    addChild(Globals::Theme->createScale9ImageRendererBg2(width, height));

    const Ref<Image> icon = add<Image>(treasureDef.getIconTexture());
    // Centred in its column: an icon 30 wide starts at x = 6.
    icon->setPosition((ICON_COLUMN_WIDTH - icon->width()) * 0.5, (height - icon->height()) * 0.5);

    mSelectButton = add<Button>("ButtonBuy");
    mSelectButton->setLabel(Localize("button_choose"));
    mSelectButton->setSize(LayoutConstants::STANDARD_BUTTON_WIDTH, height - 2 * PADDING);
    mSelectButton->setPosition(width - mSelectButton->width() - PADDING, PADDING);
    mSelectButton->addEventListener(Event::TRIGGERED, {this, &CmpTreasureChestPrize::selectCB});

    // Comes after the button, whose left edge limits the wrapping. The wrapping in turn settles
    // the height needed for centring.
    const Ref<Label> description = add<Label>(treasureDef.description(), "DescriptionLabel");
    description->wrapTo(mSelectButton->x() - ICON_COLUMN_WIDTH - PADDING);
    description->setPosition(ICON_COLUMN_WIDTH, (height - description->height()) * 0.5);
}

void CmpTreasureChestPrize::selectCB() {
    // The prize is applied first, so the callback already sees its effect.
    mTreasureDef.applyItem();
    mOnSelectedCB();
}

} // namespace runevale
