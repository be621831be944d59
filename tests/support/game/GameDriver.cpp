/*
 * Launches the game within a StageDriver and steers it outside of battles. GameOptions become
 * runtime options, a shell is created and launched, and the driver then steps frames until loading
 * is over; a restart begins a new run and takes the same path with the same stored options.
 * Navigation goes through the game's globals and the menu scene's navigator, so it needs a game
 * that has launched, while the token calls look for localized text on the stage.
 */
#include "tests/support/game/GameDriver.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/assets/AssetManager.h"
#include "engine/controls/ScreenNavigator.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "framework/DefDataManager.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/GameSettings.h"
#include "game/scenes/SceneLoadAssets.h"
#include "game/scenes/SceneMainMenu.h"
#include "shells/desktop/DesktopShell.h"
#include "shells/touch/TouchDevice.h"
#include "vexlore_app.h"

namespace runevale {
namespace {

constexpr int LAST_TUTORIAL_ID = 47;

RuntimeOptions runtimeOptionsFor(const GameOptions& game) {
    RuntimeOptions options = StageDriver::defaultOptions();
    // A device given by the test wins; without one, the touch edition gets its own device and the
    // desktop edition keeps the stage driver's default.
    options.device = game.device.value_or(game.edition == Edition::Touch ? touchEditionDevice() : options.device);
    options.seed = game.seed;
    // One switch drives both: with `realLoading` on, loading is neither deterministic nor lazy.
    options.deterministicLoading = options.lazyDecoding = !game.realLoading;
    options.storageDirectory = game.storageDirectory;
    if (!game.resourceDirectory.empty())
        options.resourceDirectory = game.resourceDirectory;
    return options;
}

Ref<Shell> createShell(const GameOptions& game) {
    if (game.createShell)
        return game.createShell();
    if (game.edition == Edition::Desktop)
        return make<DesktopShell>();
    return make<vexlore_app>();
}

// Null whenever another scene is current, or none, since the cast of a null scene is null too.
// `Globals::Game` itself must already exist.
ScreenNavigator* menuNavigator() {
    const auto* menu = dynamic_cast<SceneMainMenu*>(Globals::Game->currentScene());
    return menu ? menu->navigator() : nullptr;
}

} // namespace

DeviceFacts androidDevice(int screenWidth, int screenHeight) {
    DeviceFacts device = touchEditionDevice();
    device.screenWidth = screenWidth;
    device.screenHeight = screenHeight;
    return device;
}

// Takes over every fact of the Android device except the maker and the system string.
DeviceFacts iosDevice(int screenWidth, int screenHeight) {
    DeviceFacts device = androidDevice(screenWidth, screenHeight);
    device.manufacturer = "iOS";
    device.os = "iPhone OS 9.0 iPhone7,2";
    return device;
}

// The base class is built first, so it reads `options` before the move into `mOptions` empties
// them. Errors are allowed ahead of launch(), so that those raised during the launch are covered
// as well.
GameDriver::GameDriver(GameOptions options) : StageDriver(runtimeOptionsFor(options)), mOptions(std::move(options)) {
    if (mOptions.allowErrors)
        allowErrors();
    launch();
}

// The order matters: `configure` runs after the shell has been constructed, so it can override
// what the constructor set, and before the launch, so the game starts with the result.
void GameDriver::launch() {
    const Ref<Shell> shell = createShell(mOptions);
    if (mOptions.configure)
        mOptions.configure();
    Shell::launch(shell);
    if (mOptions.waitForMenu)
        waitUntilLoaded();
}

void GameDriver::restart() {
    beginRun(runtimeOptionsFor(mOptions));
    launch();
}

void GameDriver::quitAndRestart() {
    // The quit has to reach the run that is still current, because restart() begins a new one.
    runtime().requestQuit();
    restart();
}

// Three stages count as loading: no game or scene yet, the loading scene itself, and a later scene
// over which the loading layer is still visible.
bool GameDriver::isLoading() const {
    const Sprite* scene = Globals::Game ? Globals::Game->currentScene() : nullptr;
    return !scene || dynamic_cast<const SceneLoadAssets*>(scene) ||
           Globals::Game->getRenderLayer(RenderLayer::LOADING)->visible();
}

void GameDriver::waitUntilLoaded() {
    waitFor("the end of the loading screen", [this] {
        // Frames cost no real time here, and worker threads need some.
        while (mOptions.realLoading && Globals::AssetManagerInstance && Globals::AssetManagerInstance->isLoading() &&
               !runtime().hasQuit())
            runtime().step(0);
        // A quit ends the wait too, as a game that has quit would not finish loading. The check
        // below turns that into an error with the host's messages, unless errors are allowed; then
        // the call returns normally and the caller must expect a game that has quit.
        return !isLoading() || runtime().hasQuit();
    });
    if (runtime().hasQuit() && !mOptions.allowErrors)
        throw Error("The game has quit: " + join(host().messages, " | "));
}

GameSave& GameDriver::save() const {
    return *Globals::PlayerData->ActiveGameSave;
}

void GameDriver::skipTutorials() {
    for (int id = 1; id <= LAST_TUTORIAL_ID; ++id)
        save().TutorialsViewed[id] = true;
}

Screen* GameDriver::screen() const {
    return menuNavigator() ? menuNavigator()->activeScreen() : nullptr;
}

std::string GameDriver::screenName() const {
    return menuNavigator() ? menuNavigator()->activeScreenName() : "";
}

void GameDriver::showScreen(const std::string& name) {
    if (!menuNavigator())
        throw Error("The menu scene is not showing");
    menuNavigator()->showScreen(name);
    step();
}

void GameDriver::startStage(int stageDefId, StageStarType star) {
    // startGame() takes no arguments, so the stage and star must be in the settings before it is
    // called.
    Globals::CurrentGameSettings->setStoryMode(Globals::GameData->getStageDef(stageDefId), star);
    Globals::startGame();
    waitUntilLoaded();
}

DisplayObject* GameDriver::activePopup() const {
    return PopupManager::getInstance().activePopup();
}

DisplayObject* GameDriver::activeDialog() const {
    return ModalDialogManager::getInstance().dialog();
}

void GameDriver::tapToken(std::string_view token) {
    tapText(Localize(token));
}

void GameDriver::clickToken(std::string_view token) {
    tapToken(token);
    advance(SETTLE_SECONDS);
}

void GameDriver::clickNamed(std::string_view name) {
    tap(findByName(name));
    advance(SETTLE_SECONDS);
}

bool GameDriver::showsToken(std::string_view token) const {
    return findByText(Localize(token)) != nullptr;
}

bool GameDriver::logged(std::string_view part) {
    return std::ranges::any_of(traceLines(), [part](const std::string& line) { return contains(line, part); });
}

} // namespace runevale
