/*
 * Gives the rows the list's explicit width before the base class validates and stacks them, since
 * their heights may depend on it.
 */
#include "engine/controls/List.h"

namespace engine {

List::List(double rowGap) {
    setLayout({.flow = Layout::Flow::Column, .gapY = rowGap});
}

void List::draw() {
    if (hasExplicitWidth()) {
        for (DisplayObject* row : children()) {
            row->setWidth(ownWidth());
        }
    }
    ScrollContainer::draw();
}

} // namespace engine
