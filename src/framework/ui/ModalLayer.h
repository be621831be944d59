#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/ui/popups/PopupTweenType.h"

namespace runevale {

/// A render layer for windows that wait for the player: it dims what lies below and brings a window in, centred.
/// Popups and dialogs each have one.
class ModalLayer {
public:
    static constexpr double TWEEN_TIME_SECONDS = 0.3;
    static constexpr double DEFAULT_OVERLAY_ALPHA = 0.7;

    struct Entry {
        PopupTweenType tweenType = PopupTweenType::NONE;
        /// What the overlay fades up to while the window grows.
        double overlayAlpha = DEFAULT_OVERLAY_ALPHA;
        double yOffset = 0;
        bool ignoreDesktopScale = false;
        /// Otherwise a window grows from its own centre.
        bool growsFromStageCentre = false;
        Callback<> onArrived;
    };

    /// Takes over a layer of the root, and hides it.
    void init(Sprite* layer);
    Sprite& sprite() const { return *mLayer; }

    /// Puts the overlay on top of the layer. Even at alpha 0 it catches every touch.
    void showOverlay(double alpha);
    void hideOverlay();

    /// Puts the window on top and shows the layer.
    void bringIn(DisplayObject& window, const Entry& entry);
    /// Stops the last window where it is, if it is still coming in.
    void cancelEntry();

private:
    Ref<Sprite> mLayer;
    Ref<Quad> mOverlay;
    WeakRef<Tween> mEntryTween;
};

} // namespace runevale
