/*
 * Gives derived menu screens one scrolling list that fills the area under the header. initialize
 * builds the list and has the derived class fill it through fillList; draw then sizes and places
 * it.
 */
#include "game/ui/screens/mainMenu/ScreenListBase.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "engine/controls/List.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr int ROW_GAP = 2;
constexpr int WHEEL_STEP = 50;

} // namespace

void ScreenListBase::initialize() {
    ScreenBase::initialize();
    mList = add<List>(ROW_GAP);
    mList->setSnapToPixels(true);
    mList->setWheelStep(WHEEL_STEP);
    mList->setWidth(LayoutConstants::RENDERER_WIDTH);
    UiTheme::setScrollProperties(*mList);
    fillList(*mList);
}

void ScreenListBase::draw() {
    const double scale = Constants::SCALE_DOWN_SCROLLING_LISTS ? LayoutConstants::DESKTOP_SCALE : 1;
    mList->setScale(scale);
    // The height is set in the list's own units, before scaling: 300 free at scale 0.5 needs 600.
    mList->setHeight((ownHeight() - HEADER_HEIGHT) / scale);
    centerAcross(*mList, *this, HEADER_HEIGHT);
}

} // namespace runevale
