#pragma once

#include "framework/ui/popups/PopupTweenType.h"

namespace runevale {

/// The options every popup is built with. Kinds of popup extend it with their own.
class PopupDataBase {
public:
    explicit PopupDataBase(PopupTweenType tweenType = PopupTweenType::NONE) : TweenType(tweenType) {}
    virtual ~PopupDataBase() = default;

    PopupTweenType TweenType;
    // The manager fills these three in when it queues the popup.
    bool ShowDarknessOverlay = false;
    double DarknessOverlayAlpha = 0;
    bool IgnoreDesktopScale = false;
    /// Set once a sliding popup starts to leave; it must ignore input from then on.
    bool IsBeingDismissed = false;
};

} // namespace runevale
