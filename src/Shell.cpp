/*
 * Carries the application from launch to exit. `launch` runs `start`, which picks the device and
 * sets up the stage, and the rest waits for the graphics context, when `engineInitialized` starts
 * the stage and hooks up the system events. From then on, deactivation saves and stops the stage,
 * and activation starts it again. An uncaught error sets `mHasFailed`, which makes both
 * deactivation and exit leave the last save alone.
 */
#include "Shell.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "analytics/flox/FloxLog.h"
#include "analytics/flox/FloxSystemEvent.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/RunState.h"
#include "engine/data/Numbers.h"
#include "engine/data/Png.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Storage.h"
#include "engine/runtime/services/AnalyticsService.h"
#include "framework/AssetPaths.h"
#include "framework/DebugManager.h"
#include "framework/GameEventType.h"
#include "framework/GameRoot.h"
#include "framework/PlatformServices.h"
#include "framework/PlayerDataManager.h"
#include "framework/StartupPicture.h"
#include "framework/device/DeviceUtils.h"
#include "framework/ratePrompt/RatePromptManagerBase.h"
#include "framework/twitterPic/CreateTwitterPic.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/scenes/SceneLoadAssets.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/scenes/game/SceneGame.h"

#include <cmath>
#include <fmt/format.h>

namespace runevale {
namespace {

// Just under 3, so that a scale factor that rounding leaves at 2.995 still counts as 3.
constexpr double MIN_SCALE_FOR_EXTENDED_GPU_PROFILE = 2.99;

// Every orientation other than these two counts as landscape.
bool isPortrait(Orientation orientation) {
    return orientation == Orientation::Default || orientation == Orientation::UpsideDown;
}

void logTurn(std::string_view phase, const OrientationEvent& event) {
    Utils::logInfo(fmt::format("Received orientation {} event, new orientation is {} and was previously {}", phase,
                               nameOf(event.after), nameOf(event.before)));
}

// Has to run before `orientationChangingCB` is hooked up, because a turn from portrait to
// landscape is just what that handler prevents.
void turnToLandscape() {
    if (!isPortrait(runtime().device().orientation))
        return;
    runtime().setOrientation(Orientation::RotatedRight);
    Utils::logInfo("Device started out default or upside down, setting to rotated right orientation");
}

void logUncaughtError(const UncaughtError& error) {
    switch (error.kind) {
    case UncaughtError::Kind::Error:
        Utils::logInfo(fmt::format("uncaughtErrorHandlerCB - caught an Error, ID: [{}], Name: [{}], Message: [{}]",
                                   error.id, error.name, error.message));
        // Only this kind of error goes to analytics, with the debug log as its details; the other
        // kinds stay in the local log.
        if (Constants::LOG_ANALYTICS)
            runtime().service<AnalyticsService>().logError(
                error.message, "GAME LOG:\n" + DebugManager::getInstance().debugLogMessages());
        Utils::logInfo("### STACK TRACE ###");
        Utils::logInfo(error.stackTrace);
        break;
    case UncaughtError::Kind::ErrorEvent:
        Utils::logInfo(fmt::format("uncaughtErrorHandlerCB - caught an ErrorEvent, ID: [{}], Target: [{}]", error.id,
                                   error.target));
        Utils::trace(error.message);
        break;
    case UncaughtError::Kind::Other:
        Utils::logInfo(
            "uncaughtErrorHandlerCB - caught something that wasn't an Error or an ErrorEvent - what is this!?!?");
        break;
    }
}

// A battle without a HUD is left as it is, and so is one with a dialog or popup already up, so
// that the pause screen does not come on top of it.
void pauseRunningBattle() {
    SceneGame* battle = Globals::GameSceneInstance;
    if (battle && battle->gameHud() && !ModalDialogManager::getInstance().dialogIsShowing() &&
        !PopupManager::getInstance().isActivePopup())
        battle->showPauseScreen(true);
}

} // namespace

// The error handler is added before `start` runs under the guard, so that it is already there for
// a failure during start-up.
void Shell::launch(Ref<Shell> shell) {
    runState<Ref<Shell>>() = shell;
    Constants::MAIN_CLASS = shell;
    runtime().uncaughtError.add({shell, &Shell::uncaughtErrorHandlerCB});
    runtime().guard([&] { shell->start(); });
}

// Opens a storage of its own on the given folder instead of asking the runtime for one. Where the
// device cannot be foreseen, or the assets are embedded, nothing is read ahead.
void Shell::readAheadLaunchFiles(const std::filesystem::path& resources, const std::filesystem::path& storageDirectory,
                                 const std::optional<DeviceFacts>& facts) const {
    Storage storage(storageDirectory);
    const std::optional<DefDevice> device = foreseeDevice(storage, facts);
    if (!device || Constants::USE_EMBEDDED_ASSETS)
        return;
    // Picture paths depend on the device, which `start` chooses again, the same.
    Constants::DEVICE_DEF = *device;
    // Serves only to collect paths: the scenes queue their assets on it as for a real load, but
    // here the queue is just read out.
    const Ref<AssetManager> files = make<AssetManager>(device->ScaleFactor);
    files->enqueue(StartupPicture::path());
    SceneLoadAssets::enqueueAssets(*files);
    SceneMainMenu::enqueueFirstEntryAssets(*files);
    try {
        AssetManager::readAhead(resources, files->queuedPaths());
    } catch (const std::exception&) {
        // Only a head start: the loads read whatever was not read ahead themselves.
    }
}

void Shell::start() {
    // Taken first, so that `startupTimeMS` counts the rest of this method too.
    mStartTime = runtime().host().milliseconds();
    // A write of the settings that a kill cut off left a draft, which would otherwise stay until a setting changes.
    runtime().storage().removeAbandonedDrafts();
    Constants::BUTTON_HOVER_GLOW = false;
    Constants::DEVICE_DEF = chooseDevice();
    // The larger side becomes the width, since the game is played in landscape: sides of 1024 and
    // 768 give a stage 1024 wide and 768 high. `setUpStage` reads these values, so they have to be
    // set before it is called.
    Constants::STAGE_WIDTH = Constants::DEVICE_DEF.StageLargestValue;
    Constants::STAGE_HEIGHT = Constants::DEVICE_DEF.StageSmallestValue;
    turnToLandscape();
    setUpStage();
    mStartupPicture = make<StartupPicture>();

    Utils::logInfo("OS: " + runtime().device().os);
    PlatformServices::startAnalytics();
    stage().add<GameRoot>();
    // What needs the graphics context waits in `engineInitialized` until there is one.
    runtime().contextCreated.add({this, &Shell::engineInitialized});
}

void Shell::setUpStage() {
    stage().setStageSize({static_cast<double>(Constants::STAGE_WIDTH), static_cast<double>(Constants::STAGE_HEIGHT)});
    stage().setContentScale(Constants::DEVICE_DEF.ScaleFactor);
    stage().setViewport(viewport());
    stage().setColor(BLACK);
    stage().setMultitouch(true);
}

void Shell::engineInitialized() {
    stage().start();
    logDisplay();
    Globals::Game->engineInitialized();
    Utils::logInfo(runtime().device().manufacturer);

    // Hooked up only after the game root is initialized, so these handlers do not run on a
    // half-built game.
    runtime().activated.add({this, &Shell::nativeAppActivateCB});
    runtime().deactivated.add({this, &Shell::nativeAppDeactivateCB});
    runtime().quitRequested.add({this, &Shell::saveBeforeExit});
    runtime().orientationChanging.add({this, &Shell::orientationChangingCB});
    runtime().orientationChanged.add({this, [](OrientationEvent& event) { logTurn("changed", event); }});
}

void Shell::logDisplay() const {
    // Without a viewport of its own, the display is logged with the whole stage area.
    const Rect area = viewport().value_or(runtime().stageArea());
    Utils::logInfo(fmt::format("Viewport: {}x{}", numberToText(area.width), numberToText(area.height)));
    Utils::logInfo(fmt::format("Constants Stage Size: {}x{}", Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT));
    Utils::logInfo(fmt::format("Stage: {}x{}", stage().stageWidth(), stage().stageHeight()));
    Utils::logInfo(numberToText(stage().contentScale()));
    Utils::logInfo(fmt::format("Device Orientation: {}", nameOf(runtime().device().orientation)));
    Utils::logInfo("Device: " + Constants::DEVICE_DEF.FriendlyName);
}

// The picture does not go away here: it moves to the loading layer and is still held until
// `removeCompanyImage` disposes of it.
void Shell::removeStartupImage() {
    if (mStartupPicture)
        mStartupPicture->moveOntoLoadingLayer();
}

void Shell::removeCompanyImage() {
    mStartupPicture.disposeAndReset();
}

void Shell::enqueueEmbeddedAssets(AssetManager& assets) {
    AssetPaths::enqueueWholePack(assets);
}

void Shell::nativeAppDeactivateCB() {
    Utils::logInfo("Event.DEACTIVATE dispatched");
    // After an uncaught error the game may be half changed, and the last save written before it stands. Settling or
    // saving it now would change its play time, and could raise the error anew and leave the stage running.
    if (mHasFailed) {
        sounds().pauseAll();
        stage().stop();
        return;
    }
    // Settled before `saveGame`, so that whatever settling changes goes into the save.
    if (Globals::GameSceneInstance)
        Globals::GameSceneInstance->settleDecidedBattle();
    sounds().pauseAll();
    if (Globals::PlayerData)
        Globals::PlayerData->saveGame();
    // Comes after the save and while the stage still runs, which is stopped last.
    pauseRunningBattle();
    stage().stop();
}

void Shell::nativeAppActivateCB() {
    Utils::logInfo("Event.ACTIVATE dispatched");
    // First, because a stopped stage would hold the dialog's close back again.
    stage().start();
    ModalDialogManager::getInstance().closeDialog(true);
    if (Globals::PlayerData) {
        // Starts the timer afresh, so that the time spent away is not taken for play time.
        Globals::PlayerData->resetGameTimer();
        PlatformServices::start();
    }
    if (Globals::GameSceneInstance)
        Globals::GameSceneInstance->resetIdleTimer();
    if (Globals::RatePromptMgr)
        Globals::RatePromptMgr->onActivate();
    sounds().resumeAll();
}

// Refuses a turn between portrait and landscape and lets the others pass: Default to UpsideDown
// stays portrait and goes through, while RotatedRight to Default is prevented.
void Shell::orientationChangingCB(OrientationEvent& event) {
    logTurn("changing", event);
    if (isPortrait(event.after) != isPortrait(event.before))
        event.preventDefault();
}

void Shell::uncaughtErrorHandlerCB(const UncaughtError& error) {
    // Set before the logging and the display, so that it holds even if one of those fails. It is
    // not cleared again, so the profile stays unsaved on later deactivations and on exit.
    mHasFailed = true;
    logUncaughtError(error);
    DebugManager::getInstance().show(error.message);
}

void Shell::setIdleModeToKeepAwake() {
    runtime().host().setKeepAwake(true);
}

void Shell::setIdleModeToNormal() {
    runtime().host().setKeepAwake(false);
}

// False while the application is deactivated, which is how `saveBeforeExit` tells a quit from the
// background.
bool Shell::engineIsStarted() const {
    return stage().isStarted();
}

// Both conditions have to hold: a retina device with a scale factor of 3 gets the extended
// profile, while one with 2, or a device with 3 that is not retina, gets the baseline.
GpuProfile Shell::gpuProfile() const {
    const DefDevice& device = Constants::DEVICE_DEF;
    const bool isExtended = device.ScaleFactor >= MIN_SCALE_FOR_EXTENDED_GPU_PROFILE && device.IsRetina;
    return isExtended ? GpuProfile::BaselineExtended : GpuProfile::Baseline;
}

double Shell::startupTimeMS() const {
    // The clock counts whole milliseconds, as the log and the analytics event show them.
    const double milliseconds = std::trunc(runtime().host().milliseconds() - mStartTime);
    Utils::logInfo(fmt::format("Took {} MS to start the game", numberToText(milliseconds)));
    return milliseconds;
}

void Shell::logStartupTimeMS() const {
    // Asked for once and kept, because each call of `startupTimeMS` measures up to that moment and
    // writes a log line.
    const int startupTimeMS = toInt(this->startupTimeMS());
    const std::string device = Constants::PLATFORM_TYPE == PlatformType::DESKTOP ? "DESKTOP" : DeviceUtils::getDevice();
    FloxLog::logSystemEventWithValue(FloxSystemEvent::STARTUP_TIME_MS, startupTimeMS, device);
    FloxLog::logSystemEvent(FloxSystemEvent::DEVICE_TYPE, device);
}

// The argument is ignored. The current mode comes from the host, so the toggle follows the window
// as it is and needs no flag kept here.
void Shell::toggleFullscreen(bool) {
    setFullscreen(!runtime().host().isFullscreen());
}

void Shell::enterFullscreen(bool) {
    setFullscreen(true);
}

// Every change made through here is also announced, so that listeners to the global events can
// follow the window.
void Shell::setFullscreen(bool fullscreen) {
    runtime().host().setWindowMode({.fullscreen = fullscreen});
    announceWindowMode(fullscreen);
}

void Shell::announceWindowMode(bool fullscreen) {
    globalEvents().dispatchEventWith(fullscreen ? GameEventType::GAME_FULLSCREEN : GameEventType::GAME_WINDOWED);
}

void Shell::quitApp() {
    saveBeforeExit();
    runtime().quit();
}

// The window settings are kept first and in every case, even after an error or before there is a
// profile.
void Shell::saveBeforeExit() {
    keepWindowSettings();
    // After an error the profile may be half changed.
    if (!Globals::PlayerData || mHasFailed)
        return;
    // A stopped stage means that the application was left, and deactivation saved at that point.
    // The timer starts afresh so that the time since then does not count as played.
    if (!engineIsStarted())
        Globals::PlayerData->resetGameTimer();
    if (SceneGame* battle = Globals::GameSceneInstance) {
        // Goes further than deactivation, which only settles the battle: quitting also runs its
        // game-over processing. Both come before `saveGame`, so that their changes are saved.
        battle->settleDecidedBattle();
        battle->gameOverProcessing();
    }
    Globals::PlayerData->saveGame();
}

void Shell::saveOutBestWordPic(const Callback<void(const FileResult&)>& done) {
    const std::string name = fmt::format("runevale_best_word_{}.png", Utils::getIsoFormattedDateImageFilename());
    // The picture is drawn and encoded in full before the host is called, and `done` is passed on
    // to receive the result.
    runtime().host().saveFile(Localize("button_save_best_word_image"), name, encodePng(CreateTwitterPic::createPic()),
                              done);
}

} // namespace runevale
