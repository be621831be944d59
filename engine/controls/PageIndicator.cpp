/*
 * Rebuilds its dots at each draw and turns a tap into a page by dividing the row into equal cells.
 * Drawing and tapping both start from `firstCellX`, so dots and touch cells stay aligned when the
 * control is wider than the row.
 */
#include "engine/controls/PageIndicator.h"

#include "engine/controls/ControlTheme.h"
#include "engine/display/InputEvents.h"

#include <algorithm>

namespace engine {
namespace {

/// The side of the square that each dot stands in and takes touches from.
constexpr double CELL = 22;

} // namespace

PageIndicator::PageIndicator(int pageCount) : mPageCount(std::max(pageCount, 1)) {
    addEventListener(TouchEvent::TOUCH, {this, &PageIndicator::touchCB});
}

void PageIndicator::setSelectedIndex(int index) {
    index = std::clamp(index, 0, mPageCount - 1);
    if (index != mSelectedIndex) {
        mSelectedIndex = index;
        invalidate();
        dispatchEventWith(Event::CHANGE);
    }
}

DisplayObject* PageIndicator::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void PageIndicator::draw() {
    const ControlTheme& theme = ControlTheme::current();
    removeChildren(true);
    for (int page = 0; page < mPageCount; ++page) {
        const Ref<Image> dot = add<Image>(page == mSelectedIndex ? theme.selectedPageDot : theme.pageDot);
        dot->centerPivot();
        dot->setPosition(firstCellX() + (page + 0.5) * CELL, ownHeight() / 2);
    }
}

Size PageIndicator::measure() const {
    return {mPageCount * CELL, CELL};
}

void PageIndicator::touchCB(TouchEvent& event) {
    // `follow` comes first, so the tracker sees every touch event even while the control is
    // disabled.
    if (mPress.follow(event, *this) && isEnabled()) {
        const double x = event.getTouch(this, TouchPhase::Ended)->getLocation(this).x;
        // With 3 pages in a width of 100 the cells start at 17, so a tap at 45 gives 28 / 22, page
        // 1. Taps beside the row are clamped to the first or last page.
        setSelectedIndex(static_cast<int>((x - firstCellX()) / CELL));
    }
}

double PageIndicator::firstCellX() const {
    return (ownWidth() - measure().width) / 2;
}

} // namespace engine
