#pragma once

#include "Common.h"
#include "engine/controls/Screen.h"

namespace runevale {

class CmpHeader;

/// The base of the menu screens: a header, a drifting background with a band across it, and the way back. The
/// navigator says which of them a screen has before it is initialised. Overrides of `initialize` and `draw` call the
/// base first.
class ScreenBase : public Screen {
public:
    static constexpr int HEADER_HEIGHT = 44;
    static constexpr int MIDDLE_GRADIENT_START_Y = 100;

    /// A picture of the menu atlas; empty for none.
    std::string TitleTextureName;
    bool ShowHeader = true;
    bool ShowCurrency = true;
    bool ShowScrollingBg = false;
    /// Acts only together with the background.
    bool ShowGradientOverlay = false;

    /// Shows the slot's gems at once.
    void updateCurrencyLabel();
    /// Counts to the slot's gems from what they were before a change of `gemsDelta`.
    void updateGems(int gemsDelta = 0);

protected:
    void initialize() override;
    void releaseResources() override;

    /// The header's back button and the phone's back key both lead here.
    virtual void onBackButton();
    virtual const char* backgroundTileName() const { return "bg_tile_menus_1"; }

    /// -1 without a band.
    int gradientChildIndex() const;
    /// The y of the middle of the band, on a screen that has one.
    int gradientVerticalCenter() const;

    /// Null without a header.
    Ref<CmpHeader> mHeader;

private:
    void addBackground();
    void addGradient();
    void scrollBackgroundCB(FrameEvent& event);

    Ref<TiledImage> mBackground;
    Ref<Image> mGradient;
};

} // namespace runevale
