/*
 * Sets toggle buttons in a row and sends their group's change event on as its own; the selection
 * itself lives in the group.
 */
#include "engine/controls/TabBar.h"

#include "engine/controls/Layout.h"

namespace engine {

TabBar::TabBar(std::string_view tabStyleName, double gap)
    : mTabStyleName(tabStyleName), mGap(gap), mGroup(make<ToggleGroup>()) {
    mGroup->addEventListener(Event::CHANGE, {this, [this] { dispatchEventWith(Event::CHANGE); }});
}

void TabBar::invalidateTabs() {
    for (int i = 0; i < numTabs(); ++i) {
        tabAt(i)->invalidate();
    }
}

void TabBar::draw() {
    placeTabs();
}

void TabBar::appendTab(ToggleButton* tab) {
    tab->setStyleName(mTabStyleName);
    mGroup->addItem(tab);
    addChild(tab);
    // Gives the new tab its position without waiting for the next `draw`.
    placeTabs();
}

void TabBar::placeTabs() {
    Layout{.flow = Layout::Flow::Row, .gapX = mGap}.arrange(*this, 0);
}

} // namespace engine
