/*
 * Carries a message and the switches for how its popup behaves, as plain values without logic.
 */
#pragma once

#include "framework/ui/popups/PopupDataBase.h"

#include <string>

namespace runevale {

/// The options of a popup that shows one message.
class PopupDataShowTextInfo : public PopupDataBase {
public:
    // By default the text is not centred, a click continues and there is no button for quitting
    // the game.
    PopupDataShowTextInfo(std::string message, PopupTweenType tweenType, bool centerText = false,
                          bool allowClickToContinue = true, bool showQuitGameButton = false)
        : PopupDataBase(tweenType), Message(std::move(message)), CenterText(centerText),
          AllowClickToContinue(allowClickToContinue), ShowQuitGameButton(showQuitGameButton) {}

    std::string Message;
    bool CenterText;
    bool AllowClickToContinue;
    bool ShowQuitGameButton;
};

} // namespace runevale
