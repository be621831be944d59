#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace runevale {

class CmpRadioColumn;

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
    void textureQualityChosenCB(int quality);

    VolumeControl mSound;
    VolumeControl mMusic;
    /// The choice of the quality that the next start loads, and what it says of the choice.
    Ref<CmpRadioColumn> mTextureQualities;
    Ref<Label> mTextureQualityNotice;
    /// What the game runs at.
    int mOpeningTextureQuality = 0;
};

} // namespace runevale
