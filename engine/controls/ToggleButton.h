#pragma once

#include "engine/controls/Button.h"

namespace engine {

class ToggleGroup;

/// A button that is selected or not. A tap sends `Event::TRIGGERED` while the old state still holds and then flips it,
/// unless a listener calls `preventDefault`. Every change of state sends `Event::CHANGE`.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);

protected:
    /// In a group a tap only ever selects.
    void onTriggered() override;
    bool looksSelected() const override { return mSelected; }

private:
    friend class ToggleGroup;

    WeakRef<ToggleGroup> mGroup;
    bool mSelected = false;
};

} // namespace engine
