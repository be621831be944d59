/*
 * Holds one on/off state and keeps it in step with a group, if there is one.
 */
#include "engine/controls/ToggleButton.h"

#include "engine/controls/ToggleGroup.h"

namespace engine {

void ToggleButton::setSelected(bool selected) {
    if (mSelected == selected) {
        return;
    }
    mSelected = selected;
    invalidate();
    // Told before `CHANGE` goes out, so listeners find the other buttons already deselected.
    if (selected && mGroup) {
        mGroup->select(this);
    }
    dispatchEventWith(Event::CHANGE);
}

void ToggleButton::onTriggered() {
    setSelected(mGroup || !mSelected);
}

} // namespace engine
