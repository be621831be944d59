/*
 * Listens for the raw mouse release once a touch begins on the button. The release itself does not
 * end this: the derived class has to call `disarm`, or later releases anywhere run `onRawRelease`
 * too.
 */
#include "game/ui/widgets/CmpRawReleaseButton.h"

#include "engine/display/InputEvents.h"
#include "engine/runtime/Runtime.h"

namespace runevale {

CmpRawReleaseButton::CmpRawReleaseButton(int customWidth, int customHeight) {
    setSize(customWidth, customHeight);
    addEventListener(TouchEvent::TOUCH, {this, &CmpRawReleaseButton::armCB});
}

void CmpRawReleaseButton::armCB(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Began))
        runtime().mouseUp.add({this, &CmpRawReleaseButton::onRawRelease});
}

void CmpRawReleaseButton::disarm() {
    runtime().mouseUp.removeOwnedBy(*this);
}

} // namespace runevale
