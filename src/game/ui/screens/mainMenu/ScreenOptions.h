#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Slider;
}

namespace runevale {

/// The account's settings: the two volumes and, where the edition has them, keys, window, picture quality and
/// statistics. Changes apply at once and reach the disk with the next save.
class ScreenOptions : public ScreenBase {
public:
    static constexpr int EDGE_GAP = 10;

protected:
    void initialize() override;
    void onDispose() override;

private:
    /// A slider, and the picture that grows fainter with it.
    struct VolumeControl {
        Ref<Slider> slider;
        Ref<Image> icon;
    };

    void addVolumeControls();
    VolumeControl addVolumeControl(const char* thumbStyle, const char* icon, double volume,
                                   const Callback<void(Event&)>& changedCB);
    void addKeyBindingsButton();
    void addTextureQualityChoice();
    void addVersionLine();
    void addAnalyticsChoice();
    void addBottomShade();

    void soundChangedCB();
    void musicChangedCB();

    VolumeControl mSound;
    VolumeControl mMusic;
};

} // namespace runevale
