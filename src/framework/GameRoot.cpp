/*
 * Starts the game's display tree and switches its scenes. The start needs both a ready engine and
 * a place on the stage, in either order, and `finishInit` runs on the later of the two. It creates
 * the render layers, hands three of them to the popup, dialog and notification managers, and opens
 * the loading scene. From then on `changeScene` replaces the current scene, and key presses lead
 * to the escape handling or the window mode switch.
 */
#include "framework/GameRoot.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/NotificationManager.h"
#include "framework/ui/PopupManager.h"
#include "game/scenes/SceneLoadAssets.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/scenes/game/SceneGame.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int MIN_MONITOR_WIDTH_FOR_WINDOW = 854;
constexpr int MIN_MONITOR_HEIGHT_FOR_WINDOW = 480;

Ref<Sprite> createScene(SceneType scene) {
    switch (scene) {
    case SceneType::LOAD_ASSETS: return make<SceneLoadAssets>();
    case SceneType::MAIN_MENU: return make<SceneMainMenu>();
    case SceneType::GAME: return make<SceneGame>();
    case SceneType::NONE: break;
    }
    Utils::logError(fmt::format("GameRoot.changeScene has no scene [{}]", static_cast<int>(scene)));
}

// Fullscreen can be entered on any monitor, but leaving it needs at least 854 by 480. At 800 by
// 600 the width falls short, so the mode stays and a line is logged.
void switchWindowMode(PlayerDataManager& profile) {
    const DeviceFacts& device = runtime().device();
    if (profile.resolutionMode() != ResolutionType::FULLSCREEN)
        profile.setResolutionMode(ResolutionType::FULLSCREEN);
    else if (device.screenWidth >= MIN_MONITOR_WIDTH_FOR_WINDOW && device.screenHeight >= MIN_MONITOR_HEIGHT_FOR_WINDOW)
        profile.setResolutionMode(profile.windowedResolutionMode());
    else
        Utils::logInfo(fmt::format("Monitor resolution is {}x{} so cannot allow switching to windowed mode",
                                   device.screenWidth, device.screenHeight));
}

} // namespace

GameRoot::GameRoot() {
    LayoutConstants::Init();
    Globals::initialize(*this);
}

void GameRoot::engineInitialized() {
    // Set before the test, so that a later `onAddedToStage` can finish the start if the root is
    // not on the stage yet.
    mEngineInitialized = true;
    if (isOnStage())
        finishInit();
}

void GameRoot::onAddedToStage() {
    if (mEngineInitialized)
        finishInit();
}

void GameRoot::finishInit() {
    // The layers come first, because the managers and the first scene are put into them below.
    for (Ref<Sprite>& layer : mRenderLayers)
        layer = add<Sprite>();
    getRenderLayer(RenderLayer::LOADING)->setVisible(false);
    PopupManager::getInstance().init(getRenderLayer(RenderLayer::POPUPS));
    ModalDialogManager::getInstance().init(getRenderLayer(RenderLayer::DIALOGS));
    NotificationManager::getInstance().init(getRenderLayer(RenderLayer::NOTIFICATIONS));

    changeScene(SceneType::LOAD_ASSETS);
    if (Constants::ALLOW_KEYBOARD)
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &GameRoot::onKey});
    stage().setShowStats(Constants::SHOW_DEBUG_INFO_ON_SCREEN);
}

void GameRoot::changeScene(SceneType scene) {
    // Play has ended, and a loading screen would hide the message that says why.
    if (PopupManager::getInstance().isShowingFatalMessage())
        return;
    // While the old scene is disposed of, this names its successor; it is NONE again before the
    // new scene is constructed.
    mNextSceneType = scene;
    mCurrentScene.disposeAndReset();
    mNextSceneType = SceneType::NONE;

    mCurrentScene = createScene(scene);
    getRenderLayer(RenderLayer::SCENE)->addChild(mCurrentScene);
}

void GameRoot::onKey(KeyboardEvent& event) {
    // Keys do nothing until the player's data is there, and a key held down counts once.
    if (Globals::DisableKeys || !Constants::ALLOW_KEYBOARD || !Globals::PlayerData || event.isRepeat)
        return;
    if (event.keyCode == KeyCode::ESCAPE) {
        event.preventDefault();
        Constants::MAIN_CLASS->escapeKeyPressed();
    } else {
        onWindowModeKey(event);
    }
}

void GameRoot::onWindowModeKey(const KeyboardEvent& event) {
    // `DisableKeys` is not tested here, so a direct call can still switch the mode while `onKey`
    // ignores the keys.
    if (!Constants::ALLOW_KEYBOARD || !Globals::PlayerData || event.isRepeat)
        return;
    if (event.keyCode == Globals::PlayerData->getKeyBinding(KeyBinding::TOGGLE_FULLSCREEN))
        switchWindowMode(*Globals::PlayerData);
}

} // namespace runevale
