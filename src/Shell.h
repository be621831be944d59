#pragma once

#include "Common.h"
#include "engine/core/Object.h"
#include "engine/runtime/ForeseenWindow.h"
#include "engine/runtime/Host.h"
#include "framework/ResolutionType.h"
#include "game/defs/DefDevice.h"

#include <filesystem>
#include <optional>

namespace engine {
class OrientationEvent;
class Storage;
struct DeviceFacts;
struct UncaughtError;
} // namespace engine

namespace runevale {

class StartupPicture;

/// What the graphics card is expected to manage.
enum class GpuProfile { Baseline, BaselineExtended, BaselineConstrained };

/// The entry object of a run, reached as `Constants::MAIN_CLASS`. It takes the application from nothing to a running
/// stage, follows it into the background and back, and stands between the game and its window. Each edition derives its
/// own, which says what device the game is laid out for.
class Shell : public Object {
public:
    /// Starts the game in the current runtime, which keeps the shell until the run ends. The edition's switches must
    /// have been set.
    static void launch(Ref<Shell> shell);

    /// Before the runtime exists: starts reading the files of the first two scenes, so that they load while the window
    /// opens. Does nothing where the device cannot be told yet. The edition's switches must have been set.
    void readAheadLaunchFiles(const std::filesystem::path& resources, const std::filesystem::path& storageDirectory,
                              const std::optional<DeviceFacts>& facts) const;
    /// What the start will choose as the device, as far as the settings and the device's facts alone tell.
    virtual std::optional<DefDevice> foreseeDevice(Storage& storage, const std::optional<DeviceFacts>& facts) const = 0;
    /// The window that the stored settings and the device will ask for, so that it opens in the mode, at the size and
    /// at the place where it stays; none for a window that stays as the system opens it.
    virtual std::optional<ForeseenWindow> foreseeWindow(Storage& /*storage*/,
                                                        const std::optional<DeviceFacts>& /*facts*/) {
        return std::nullopt;
    }

    /// Moves the start-up picture from over the stage onto the loading layer.
    void removeStartupImage();
    /// Frees the start-up picture.
    void removeCompanyImage();
    /// Queues the whole pack, for an edition that loads it in one piece.
    virtual void enqueueEmbeddedAssets(AssetManager& assets);
    /// Shows how far that load has come.
    virtual void updateAssetProcessing(double /*ratio*/) {}

    void setIdleModeToKeepAwake();
    void setIdleModeToNormal();
    /// False while the application is in the background.
    bool engineIsStarted() const;
    /// An uncaught error has ended play. The profile may be half changed, so it is never written again in this run.
    bool hasFailed() const { return mHasFailed; }
    virtual GpuProfile gpuProfile() const;

    /// The milliseconds since the launch began; reading them writes them to the log.
    double startupTimeMS() const;
    /// Sends the start-up time with the kind of device to analytics.
    void logStartupTimeMS() const;

    // The window. A change is announced by `GameEventType::GAME_FULLSCREEN` or `GAME_WINDOWED`.
    /// Into full screen or out of it, as a browser's button switches it.
    virtual void toggleFullscreen(bool calledDuringStartup = false);
    /// As the account's window mode becomes full screen.
    virtual void enterFullscreen(bool calledDuringStartup = false);
    /// Whether a browser lets the game fill the screen.
    virtual bool allowFullscreen() const { return false; }
    virtual void resizeWindow(ResolutionType /*windowedMode*/, bool /*sameAsBefore*/) {}
    /// Applies the account's window mode, once the profile is loaded.
    virtual void handleWindowedAndFullscreen() {}
    virtual void escapeKeyPressed() {}
    /// Saves and ends the program.
    void quitApp();

    /// Offers the picture of the battle's best word in a file dialog; `done` is told how that ended.
    void saveOutBestWordPic(const Callback<void(const FileResult&)>& done);

protected:
    /// Sets `Constants::PLATFORM_TYPE` and gives the profile to run with; raises when the device is not supported.
    virtual DefDevice chooseDevice() = 0;
    /// Where the stage lies on the device's screen; none to fit it into the window.
    virtual std::optional<Rect> viewport() const { return std::nullopt; }

    void setFullscreen(bool fullscreen);
    /// Tells the controls that follow the window's mode that it has changed.
    void announceWindowMode(bool fullscreen);
    /// Keeps what the next launch needs to know of the window before it opens one.
    virtual void keepWindowSettings() {}

private:
    void start();
    void setUpStage();
    void engineInitialized();
    void logDisplay() const;
    void saveBeforeExit();

    void nativeAppActivateCB();
    void nativeAppDeactivateCB();
    void orientationChangingCB(OrientationEvent& event);
    void uncaughtErrorHandlerCB(const UncaughtError& error);

    double mStartTime = 0;
    bool mHasFailed = false;
    Ref<StartupPicture> mStartupPicture;
};

} // namespace runevale
