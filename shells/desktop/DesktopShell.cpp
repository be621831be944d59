#include "shells/desktop/DesktopShell.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WindowFrame.h"
#include "framework/DesktopSettings.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "framework/ResolutionType.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/popups/PopupBase.h"

namespace runevale {
namespace {

constexpr int STAGE_WIDTH = 640;
constexpr int STAGE_HEIGHT = 360;

DefDevice deviceOfQuality(int quality) {
    return {DeviceType::DESKTOP,
            static_cast<double>(quality),
            "Desktop",
            STAGE_WIDTH * quality,
            STAGE_WIDTH,
            STAGE_HEIGHT,
            false,
            true};
}

bool menuScreenIsInFront() {
    return !Globals::GameSceneInstance && !Globals::Game->getRenderLayer(RenderLayer::LOADING)->visible();
}

} // namespace

DesktopShell::DesktopShell() {
    Constants::IS_DESKTOP = true;
    Constants::ALLOW_KEYBOARD = true;
    Constants::USE_WORDS_AND_DEFINITIONS = true;
    Constants::ALLOW_DATA_EXPORT = true;
    Constants::ALLOW_DATA_IMPORT = true;
    Constants::LOAD_FROM_BINARY_GAME_DATA = true;
    Constants::SCALE_DOWN_SCROLLING_LISTS = true;
    Constants::SHOW_SOCIAL_BUTTONS = false;
}

DefDevice DesktopShell::chooseDevice() {
    Constants::PLATFORM_TYPE = PlatformType::DESKTOP;
    return deviceOfQuality(DesktopSettings::textureQuality());
}

std::optional<DefDevice> DesktopShell::foreseeDevice(Storage& storage, const std::optional<DeviceFacts>&) const {
    return deviceOfQuality(DesktopSettings::textureQuality(storage));
}

std::optional<ForeseenWindow> DesktopShell::foreseeWindow(Storage& storage, const std::optional<DeviceFacts>&) {
    const DataAccount account = PlayerDataManager::foreseeAccount(storage);
    const bool fullscreen = account.ResolutionMode == static_cast<int>(ResolutionType::FULLSCREEN);
    const int mode = fullscreen ? account.WindowedResolutionMode : account.ResolutionMode;
    mOpenedAs = ForeseenWindow{WINDOW_SIZES.at(static_cast<std::size_t>(mode)), fullscreen,
                               DesktopSettings::windowFrame(storage)};
    return mOpenedAs;
}

void DesktopShell::enterFullscreen(bool) {
    mOpenedAs.reset();
    setFullscreen(true);
}

void DesktopShell::keepWindowSettings() {
    // For a window manager that tells the frame only once the window shows.
    if (const std::optional<WindowFrame> frame = runtime().host().windowFrame())
        DesktopSettings::setWindowFrame(*frame);
}

void DesktopShell::resizeWindow(ResolutionType windowedMode, bool) {
    // The controls that follow the mode are told only once the window has its size, so that the window is not kept
    // waiting at the place where the manager hands it back meanwhile.
    Host& host = runtime().host();
    const Size size = WINDOW_SIZES.at(static_cast<std::size_t>(windowedMode));
    // The stored mode applies once the menu has loaded, and finds the window that the launch opened at its size,
    // where the player may have moved it since.
    const std::optional<ForeseenWindow> opened = std::exchange(mOpenedAs, std::nullopt);
    if (opened && !opened->fullscreen && opened->size == size && !host.isFullscreen())
        return;
    const bool wasFullscreen = host.isFullscreen();
    host.setWindowMode({.size = size});
    if (wasFullscreen)
        announceWindowMode(false);
}

void DesktopShell::handleWindowedAndFullscreen() {
    Utils::logInfo("DesktopShell - the stored window mode applies");
    Globals::PlayerData->setResolutionMode(Globals::PlayerData->resolutionMode(), true);
}

void DesktopShell::escapeKeyPressed() {
    // A dialog or a hint answers its own keys, and a popup says what Escape does in it.
    if (ModalDialogManager::getInstance().dialogIsShowing())
        return;
    if (PopupBase* popup = PopupManager::getInstance().activePopup())
        return popup->escapePressed();
    if (!menuScreenIsInFront())
        return;
    runtime().post(KeyInput{.keyCode = KeyCode::BACK, .isDown = true});
    runtime().post(KeyInput{.keyCode = KeyCode::BACK, .isDown = false});
}

} // namespace runevale
