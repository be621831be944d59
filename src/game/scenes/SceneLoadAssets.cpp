/*
 * Loads the texts and the two loading pictures, or the whole embedded pack, and then moves on to
 * the main menu. Being added to the stage fills the queue and starts it; the progress callback
 * redraws the progress until the ratio reaches 1, and then init() publishes the pictures, reads
 * the texts and changes the scene. The asset manager has to be set up before anything is queued.
 */
#include "game/scenes/SceneLoadAssets.h"

#include "Constants.h"
#include "Globals.h"
#include "LocalizationFile.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Error.h"
#include "engine/display/Image.h"
#include "framework/AssetPaths.h"
#include "framework/GameRoot.h"
#include "framework/ui/ProgressBar.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double DESKTOP_LOADING_IMAGE_SCALE = 0.6;

// The image starts hidden and ignores touches; it is kept in a global for a later loading screen
// to use.
Ref<Image> createLoadingImage(std::string_view name) {
    Ref<Image> image = make<Image>(Globals::AssetManagerInstance->getTexture(name));
    image->setTouchable(false);
    image->setSmoothing(Constants::ALWAYS_BILINEAR_TEXTURE_SMOOTHING ? Smoothing::Bilinear : Smoothing::None);
    image->setVisible(false);
    if (Constants::IS_DESKTOP)
        image->setScale(DESKTOP_LOADING_IMAGE_SCALE);
    return image;
}

} // namespace

SceneLoadAssets::SceneLoadAssets() {
    const DeviceType device = Constants::DEVICE_DEF.DeviceType;
    if (device == DeviceType::IPHONE || device == DeviceType::IPHONE_RETINA)
        Constants::HIDE_THINGS_BEHIND_SHOP_POPUPS = true;
}

// The pictures are queued with their folder, but init() fetches them by the bare name, such as
// "menu_loading".
void SceneLoadAssets::enqueueAssets(AssetManager& assets) {
    AssetPaths::enqueueLocalizations(assets);
    AssetPaths::enqueuePicture(assets, "loading/menu_loading");
    AssetPaths::enqueuePicture(assets, "loading/battle_loading");
}

void SceneLoadAssets::onAddedToStage() {
    Globals::InitAssetManager();
    AssetManager& assets = *Globals::AssetManagerInstance;
    if (Constants::USE_EMBEDDED_ASSETS) {
        Constants::MAIN_CLASS->enqueueEmbeddedAssets(assets);
        Sprite& layer = *Globals::Game->getRenderLayer(RenderLayer::LOADING);
        layer.setVisible(true);
        // A web build gets no bar here, and the null mProgressBar makes showEmbeddedProgress()
        // pass the ratio to the main class instead.
        if (!Constants::IS_WEB_BUILD) {
            mProgressBar = ProgressBar::createAtFootOfStage();
            layer.addChild(mProgressBar);
        }
    } else {
        enqueueAssets(assets);
    }
    assets.loadQueue({this, &SceneLoadAssets::onLoadProgress});
}

void SceneLoadAssets::onLoadProgress(double ratio) {
    if (Constants::USE_EMBEDDED_ASSETS)
        showEmbeddedProgress(ratio);
    // The callback comes repeatedly; a ratio of 0.5 only moves the progress, and 1 finishes the
    // scene.
    if (ratio < 1)
        return;
    Utils::logInfo(fmt::format("Loading {}assets took {} ms", Constants::USE_EMBEDDED_ASSETS ? "from embedded " : "",
                               mLoadingTime.lap()));
    Utils::logInfo("SceneLoadAssets - done loading assets");
    mProgressBar.disposeAndReset();
    init();
}

void SceneLoadAssets::showEmbeddedProgress(double ratio) {
    if (mProgressBar)
        mProgressBar->setRatio(ratio);
    else
        Constants::MAIN_CLASS->updateAssetProcessing(ratio);
}

void SceneLoadAssets::init() {
    Globals::MenuLoadingImage = createLoadingImage("menu_loading");
    Globals::BattleLoadingImage = createLoadingImage("battle_loading");

    AssetManager& assets = *Globals::AssetManagerInstance;
    const ByteView texts = assets.getBytes(AssetPaths::LOCALIZATIONS);
    // The format has no checksum, and a cut file would only show as tokens all over the screen.
    if (!asText(texts).ends_with('\r') && !asText(texts).ends_with("\r\n"))
        throw Error(fmt::format("{} is damaged: its last record has no end", LocalizationFile::PATH));
    Globals::initLocalizationData(texts);
    // `texts` is a view of these bytes, so it must not be read after this line.
    assets.removeBytes(AssetPaths::LOCALIZATIONS);

    // The menu's loading screen has to exist before the start-up picture is slotted into it.
    Globals::Game->changeScene(SceneType::MAIN_MENU);
    Constants::MAIN_CLASS->removeStartupImage();
}

} // namespace runevale
