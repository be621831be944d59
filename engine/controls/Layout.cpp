/*
 * Places a container's visible children by the chosen flow, then measures how far they reach from
 * the origin. Both steps walk the children through one helper, so a hidden child takes no cell and
 * leaves no gap. With the free flow only the measuring is done.
 */
#include "engine/controls/Layout.h"

#include "engine/display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Visit>
void forEachVisibleChild(Sprite& container, Visit visit) {
    for (DisplayObject* child : container.children()) {
        if (child->visible()) {
            visit(*child);
        }
    }
}

void arrangeColumn(const Layout& layout, Sprite& container) {
    double y = layout.paddingY;
    forEachVisibleChild(container, [&](DisplayObject& child) {
        child.setPosition(0, y);
        y += child.height() + layout.gapY;
    });
}

void arrangeRow(const Layout& layout, Sprite& container) {
    double x = 0;
    forEachVisibleChild(container, [&](DisplayObject& child) {
        child.setPosition(x, layout.paddingY);
        x += child.width() + layout.gapX;
    });
}

void arrangeTiles(const Layout& layout, Sprite& container, double width) {
    // Starting at 1 by 1 keeps the division by the pitch valid when no child shows or all are
    // empty.
    Size cell{1, 1};
    forEachVisibleChild(container, [&](const DisplayObject& child) {
        cell = {std::max(cell.width, child.width()), std::max(cell.height, child.height())};
    });
    const Size pitch{cell.width + layout.gapX, cell.height + layout.gapY};
    // The last cell of a row needs no gap after it, so one gap is added to the width: for width
    // 100, cells of 30 and gap 5, 105 / 35 gives 3 columns.
    const int columns = std::max(1, static_cast<int>((width + layout.gapX) / pitch.width));
    const double left = std::floor((width - (columns * pitch.width - layout.gapX)) / 2);
    int index = 0;
    forEachVisibleChild(container, [&](DisplayObject& child) {
        const int row = index / columns;
        child.setPosition(left + index % columns * pitch.width, layout.paddingY + row * pitch.height);
        ++index;
    });
}

} // namespace

Size Layout::arrange(Sprite& container, double width) const {
    switch (flow) {
    case Flow::Column: arrangeColumn(*this, container); break;
    case Flow::Row: arrangeRow(*this, container); break;
    case Flow::TiledRows: arrangeTiles(*this, container, width); break;
    case Flow::Free: break;
    }
    Size reach;
    forEachVisibleChild(container, [&](const DisplayObject& child) {
        const Rect area = child.bounds();
        // The padding is added per child, so a container with none showing gets no margin.
        reach = {std::max(reach.width, area.right()), std::max(reach.height, area.bottom() + paddingY)};
    });
    return reach;
}

} // namespace engine
