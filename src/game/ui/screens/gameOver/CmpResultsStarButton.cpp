/*
 * A picture button that plays a click sound when it is triggered and then hands its own star type
 * to the callback it was given, so that one callback can serve a whole row.
 */
#include "game/ui/screens/gameOver/CmpResultsStarButton.h"

#include "Constants.h"
#include "PlaySound.h"
#include "framework/ui/UiTheme.h"

namespace runevale {

CmpResultsStarButton::CmpResultsStarButton(ClickCallback onClickCB, StageStarType starType, Texture* picture,
                                           bool allowClicks)
    : PictureButton(picture) {
    setName("results_star_" + std::to_string(static_cast<int>(starType)));
    setTouchable(allowClicks);
    if (Constants::isDesktopOrWeb())
        setGlowColor(UiTheme::GLOW_COLOR);
    // Both are captured by value, because the constructor's parameters are gone when the press
    // comes.
    const auto pressed = [onClickCB, starType] {
        playSound("dynamic_help_icon_click");
        onClickCB(starType);
    };
    addEventListener(Event::TRIGGERED, {this, pressed});
}

} // namespace runevale
