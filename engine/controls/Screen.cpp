/*
 * Takes the stage's size once, when built, and listens for keys on the stage itself, so the
 * handler has to check that this screen is showing before it consumes the key.
 */
#include "engine/controls/Screen.h"

#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCode.h"

namespace engine {

Screen::Screen() {
    setSize(stage().stageWidth(), stage().stageHeight());
    stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &Screen::keyDownCB});
}

void Screen::keyDownCB(KeyboardEvent& event) {
    if (event.keyCode == KeyCode::BACK && !event.isRepeat && isOnStage() && mBackKeyHandler) {
        event.preventDefault();
        mBackKeyHandler();
    }
}

} // namespace engine
