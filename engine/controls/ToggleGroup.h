#pragma once

#include "engine/core/EventDispatcher.h"

#include <vector>

namespace engine {

class ToggleButton;

/// Toggle buttons of which one is selected, unless it is told to select none. It sends `Event::CHANGE` when the
/// selection moves, by a tap or a call.
/// Keep it in a `Ref`: its buttons do not keep it alive.
class ToggleGroup : public EventDispatcher {
public:
    /// The first item starts selected, without an event.
    void addItem(ToggleButton* item);
    int numItems() const { return static_cast<int>(mItems.size()); }
    ToggleButton* itemAt(int index) const;

    static constexpr int NONE = -1;

    /// `NONE` while the group is empty, or after it was told to select none.
    int selectedIndex() const { return mSelectedIndex; }
    /// An index without an item raises an error.
    void setSelectedIndex(int index);
    /// Also takes `NONE`.
    void setSelectedIndexSilently(int index);
    void select(const ToggleButton* item);

private:
    std::vector<Ref<ToggleButton>> mItems;
    int mSelectedIndex = -1;
};

} // namespace engine
