/*
 * Keeps at most one button selected: an index chosen here is pushed to every button, and a button
 * selected directly reports back through `select`.
 */
#include "engine/controls/ToggleGroup.h"

#include "engine/controls/ToggleButton.h"
#include "engine/data/Error.h"

#include <fmt/format.h>

namespace engine {

void ToggleGroup::addItem(ToggleButton* item) {
    mItems.emplace_back(item);
    item->mGroup = this;
    // Applied again for each new item, so one that arrives already selected is cleared unless it
    // is the chosen one.
    setSelectedIndexSilently(mSelectedIndex == NONE ? 0 : mSelectedIndex);
}

ToggleButton* ToggleGroup::itemAt(int index) const {
    if (index < 0 || index >= numItems()) {
        throw Error(fmt::format("A toggle group of {} items has no item {}", numItems(), index));
    }
    return mItems[static_cast<std::size_t>(index)];
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index != mSelectedIndex) {
        setSelectedIndexSilently(index);
        dispatchEventWith(Event::CHANGE);
    }
}

void ToggleGroup::setSelectedIndexSilently(int index) {
    const ToggleButton* chosen = index == NONE ? nullptr : itemAt(index);
    // Stored before the buttons change: the chosen one calls `select`, which finds its index
    // already current and sends no group event.
    mSelectedIndex = index;
    for (int i = 0; i < numItems(); ++i) {
        itemAt(i)->setSelected(itemAt(i) == chosen);
    }
}

void ToggleGroup::select(const ToggleButton* item) {
    for (int i = 0; i < numItems(); ++i) {
        if (itemAt(i) == item) {
            setSelectedIndex(i);
            return;
        }
    }
}

} // namespace engine
