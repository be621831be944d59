/*
 * Switches the page's full screen from inside a raw release, and waits for the display's own event
 * before it changes the label. `onRawRelease` only asks for the switch; `showMode` records the
 * outcome.
 */
#include "game/ui/widgets/CmpToggleWindowedFullscreenButton.h"

#include "Constants.h"
#include "Localize.h"
#include "Shell.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameEventType.h"

namespace runevale {

bool CmpToggleWindowedFullscreenButton::isOffered() {
    // The page is asked only in the web build.
    return Constants::IS_WEB_BUILD && Constants::MAIN_CLASS->allowFullscreen();
}

CmpToggleWindowedFullscreenButton::CmpToggleWindowedFullscreenButton(int customWidth, int customHeight)
    : CmpRawReleaseButton(customWidth, customHeight) {
    showMode(runtime().host().isFullscreen());
    globalEvents().addEventListener(GameEventType::GAME_FULLSCREEN, {this, [this] { showMode(true); }});
    globalEvents().addEventListener(GameEventType::GAME_WINDOWED, {this, [this] { showMode(false); }});
}

void CmpToggleWindowedFullscreenButton::onRawRelease() {
    Constants::MAIN_CLASS->toggleFullscreen();
}

void CmpToggleWindowedFullscreenButton::showMode(bool fullscreen) {
    setLabel(Localize(fullscreen ? "button_windowed" : "button_fullscreen"));
    // The press is spent once the mode has changed. Until then the button stays armed, and the
    // next release asks again.
    disarm();
}

} // namespace runevale
