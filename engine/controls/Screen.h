#pragma once

#include "engine/controls/Control.h"

namespace engine {

class KeyboardEvent;

/// What a `ScreenNavigator` shows: a control the size of the stage, which asks to be left by sending a named event.
class Screen : public Control {
public:
    Screen();

    /// Runs at each press of a phone's back key while the screen is on the stage.
    void setBackKeyHandler(Callback<> handler) { mBackKeyHandler = std::move(handler); }

private:
    void keyDownCB(KeyboardEvent& event);

    Callback<> mBackKeyHandler;
};

} // namespace engine
