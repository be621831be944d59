#pragma once

#include "Shell.h"

namespace runevale {

/// The entry object of the desktop edition: one stage size, scaled into a window or the full screen.
class DesktopShell : public Shell {
public:
    /// Sets the edition's switches.
    DesktopShell();

    /// Whatever the texture quality, so that its choice is always offered.
    GpuProfile gpuProfile() const override { return GpuProfile::BaselineExtended; }

    /// Only ever enters full screen: the way back is to choose a window size.
    void toggleFullscreen(bool /*calledDuringStartup*/) override { setFullscreen(true); }
    void resizeWindow(ResolutionType windowedMode, bool sameAsBefore) override;
    void handleWindowedAndFullscreen() override;
    void escapeKeyPressed() override;
    std::optional<DefDevice> foreseeDevice(Storage& storage, const std::optional<DeviceFacts>& facts) const override;
    /// The account's mode, and the window size that it returns to from full screen. The mode applies again once the
    /// menu has loaded, and finds itself in place.
    std::optional<ForeseenWindow> foreseeWindow(Storage& storage,
                                                const std::optional<DeviceFacts>& facts) const override;
    std::optional<WindowFrame> foreseeWindowFrame(Storage& storage) const override;

protected:
    DefDevice chooseDevice() override;
    void keepWindowSettings() override;
};

} // namespace runevale
