/*
 * Lays out a row whose height follows its texts. initialize() creates the frame and empty labels
 * once; draw() fills them from data() and stacks them downward, placing the columns by the height
 * of the title above them. The background comes last, as it takes the row's final height.
 */
#include "game/ui/listItemRenderers/ItemRendererStatsGroup.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

#include <cmath>

namespace runevale {

namespace {

constexpr double HEADINGS_SHARE = 0.6;
constexpr double VALUES_SHARE = 0.3;

} // namespace

void ItemRendererStatsGroup::initialize() {
    mBgImage = Globals::Theme->createScale9ImageRendererBg(LayoutConstants::RENDERER_WIDTH, 2 * VERTICAL_GAP);
    addWindowFrame(*this, mBgImage);
    mTitleLabel = addLabel(*this, {});
    mHeadingsLabel = addLabel(*this, {}, "DescriptionLabel");
    mValuesLabel = addLabel(*this, {}, "DescriptionLabelRightAligned");
}

void ItemRendererStatsGroup::draw() {
    mTitleLabel->setText(data().Title);
    centerAcross(*mTitleLabel, *this, VERTICAL_GAP);

    const double columnsY = VERTICAL_GAP + mTitleLabel->height() + INTERNAL_VERTICAL_GAP;
    mHeadingsLabel->setText(data().Headings);
    mHeadingsLabel->setWidth(std::trunc(ownWidth() * HEADINGS_SHARE));
    mHeadingsLabel->setPosition(HORIZONTAL_GAP, columnsY);
    mValuesLabel->setText(data().Values);
    mValuesLabel->setWidth(std::trunc(ownWidth() * VALUES_SHARE));
    mValuesLabel->setPosition(ownWidth() - mValuesLabel->width() - HORIZONTAL_GAP, columnsY);

    // The headings alone set the height, so the values should not run to more lines. With a title
    // 20 high and headings 60 high, the columns start at 25 + 20 + 5 = 50 and the row ends at 50 +
    // 60 + 25 = 135.
    setHeight(columnsY + mHeadingsLabel->height() + VERTICAL_GAP);
    mBgImage->setSize(ownWidth(), ownHeight());
}

} // namespace runevale
