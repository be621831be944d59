#pragma once

#include "game/ui/widgets/CmpRawReleaseButton.h"

namespace runevale {

/// The browser edition's switch between a window and the full screen. Its label follows the display, whoever changed
/// it.
class CmpToggleWindowedFullscreenButton : public CmpRawReleaseButton {
public:
    /// Whether this edition has the button and its page lets the game fill the screen.
    static bool isOffered();

    explicit CmpToggleWindowedFullscreenButton(int customWidth = DEFAULT_WIDTH, int customHeight = DEFAULT_HEIGHT);

    /// For a host that must be complete within the current frame.
    void forceDraw() { validate(); }

protected:
    void onRawRelease() override;

private:
    void showMode(bool fullscreen);
};

} // namespace runevale
