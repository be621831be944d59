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

    /// The way back is to choose a window size.
    void enterFullscreen(bool calledDuringStartup) override;
    void resizeWindow(ResolutionType windowedMode, bool sameAsBefore) override;
    void handleWindowedAndFullscreen() override;
    void escapeKeyPressed() override;
    std::optional<DefDevice> foreseeDevice(Storage& storage, const std::optional<DeviceFacts>& facts) const override;
    /// The account's mode, the window size that it returns to from full screen, and the frame that the window had when
    /// the game last ran. Kept as the window that the launch opens, which the stored mode finds in place once the menu
    /// has loaded.
    std::optional<ForeseenWindow> foreseeWindow(Storage& storage, const std::optional<DeviceFacts>& facts) override;

protected:
    DefDevice chooseDevice() override;
    void keepWindowSettings() override;

private:
    std::optional<ForeseenWindow> mOpenedAs;
};

} // namespace runevale
