#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class CmpMainButtonWithLabel;

/// A row of the key bindings popup: the name of an action, and a button that shows its key.
class CmpKeyBinding : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 290;
    static constexpr int COMPONENT_HEIGHT = 30;

    /// `pressedCB` gets the action's id; after it the row shows that it waits for a key.
    CmpKeyBinding(int actionId, int keyCode, Callback<void(int)> pressedCB);

    void setBinding(int keyCode);

private:
    void keyButtonClickedCB();

    int mActionId;
    Callback<void(int)> mPressedCB;
    Ref<CmpMainButtonWithLabel> mKeyButton;
};

} // namespace runevale
